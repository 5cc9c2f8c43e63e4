#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the facts lines of the 110 element topics of the reference file.

    python3 authoring/make_element_facts.py [/usr/share/bodr/elements.xml] \
        > data/reference/element_facts.txt

The facts come from the Blue Obelisk element data (Debian package bodr, MIT
licence): atomic number, symbol, electron configuration, Pauling
electronegativity, melting and boiling points, the state at 20 °C and the
discovery, each where the data has it; the atomic masses are IUPAC's, from
data/atomic_masses.txt.
The topics' headings, and the symbols the program's table shows, are read
from the program's element catalogue. The data's errors and out-of-date
values are mended below, each named; estimated points, and a state at 20 °C
that follows from one, are marked as estimates.
tests/authoring/element_facts_test.py checks the file against these mends.
The build joins each topic's facts with its prose (element_prose_*.txt).
"""
import re
import sys
import xml.etree.ElementTree as ET
from decimal import ROUND_HALF_UP, Decimal
from pathlib import Path

CATALOGUE = 'src/table/element_catalogue_data.cpp'
MOST_CHARACTERS = 53

# IUPAC 2021 standard atomic weights by today's symbol, as text: the
# program's one table of them, which its molar-mass window reads too.
MASSES_FILE = Path(__file__).resolve().parents[1] / 'data/atomic_masses.txt'


def masses():
    """Symbol -> weight, or the mass number of an element without one."""
    with open(MASSES_FILE, encoding='utf-8') as source:
        rows = [line.split() for line in source if not line.startswith('#')]
    return {symbol: mass for _, symbol, mass in rows}


MASSES = masses()

# Mends of the data: discoverers misspelt, wrong or written in another form
# (initials, as everywhere else), dates, configurations and points that are
# wrong or out of date. Melting and boiling points, in kelvins, are the CRC
# Handbook's where the data's are off by more than a kelvin or a tenth of
# one, and the fixed points of the temperature scale ITS-90 (Zn, Ga, In, Sn)
# and the melting points measured to them (Cd, Te, Pb, Bi) where they give
# more digits; 'discovery' stands for the whole discovery when a year and
# names cannot say it, and a tuple of such texts for a discovery made in two
# steps, each step starting a line.
MENDS = {
    'H': {'bo:discoverers': 'H. Cavendish'},
    # Janssen and Lockyer saw helium in the Sun's spectrum in 1868.
    'He': {'bo:boilingpoint': '4.222', 'bo:discoveryDate': '1868'},
    'Li': {'bo:meltingpoint': '453.65', 'bo:discoverers': 'J. A. Arfwedson'},
    'Be': {'bo:boilingpoint': '2742',
           'bo:discoveryDate': '1798', 'bo:discoverers': 'L. N. Vauquelin'},
    'B': {'bo:meltingpoint': '2349', 'bo:boilingpoint': '4200',
          'bo:discoverers': 'J. L. Gay-Lussac;L. J. Thénard'},
    # Carbon does not melt at normal pressure: graphite sublimes.
    'C': {'bo:meltingpoint': '', 'bo:boilingpoint': '3915'},
    # Scheele made oxygen first (1771), Priestley published first (1774).
    'N': {'bo:boilingpoint': '77.355'},
    'O': {'bo:meltingpoint': '54.36',
          'bo:discoveryDate': '1771-1774', 'bo:discoverers': 'C. W. Scheele;J. Priestley'},
    'F': {'bo:meltingpoint': '53.48'},
    'Ne': {'bo:boilingpoint': '27.104', 'bo:discoverers': 'W. Ramsay;M. W. Travers'},
    'Mg': {'bo:meltingpoint': '923', 'bo:boilingpoint': '1363', 'bo:discoverers': 'H. Davy'},
    'Na': {'bo:discoverers': 'H. Davy'},
    'Al': {'bo:meltingpoint': '933.47', 'bo:boilingpoint': '2792'},
    'Si': {'bo:meltingpoint': '1687', 'bo:boilingpoint': '3538'},
    'P': {'bo:discoverers': 'H. Brand'},
    'S': {'bo:meltingpoint': '388.36'},
    'Cl': {'bo:meltingpoint': '171.65', 'bo:boilingpoint': '239.11'},
    'Ar': {'bo:meltingpoint': '83.81', 'bo:boilingpoint': '87.302',
           'bo:discoverers': 'W. Ramsay;lord Rayleigh (J. W. Strutt)'},
    # The Handbook's 63.5 °C.
    'K': {'bo:meltingpoint': '336.65', 'bo:discoverers': 'H. Davy'},
    'Ca': {'bo:meltingpoint': '1115', 'bo:discoverers': 'H. Davy'},
    'Ti': {'bo:meltingpoint': '1941'},
    'V': {'bo:meltingpoint': '2183', 'bo:boilingpoint': '3680'},
    'Cr': {'bo:meltingpoint': '2180', 'bo:discoverers': 'L. N. Vauquelin'},
    # Scheele recognised the element, Gahn isolated the metal.
    'Mn': {'bo:boilingpoint': '2334', 'bo:discoverers': 'C. W. Scheele;J. G. Gahn'},
    'Fe': {'bo:meltingpoint': '1811', 'bo:boilingpoint': '3134'},
    # Brandt described the metal in 1735.
    'Co': {'bo:boilingpoint': '3200', 'bo:discoveryDate': '1735'},
    'Ni': {'bo:meltingpoint': '1728', 'bo:boilingpoint': '3003'},
    'Cu': {'bo:meltingpoint': '1357.77', 'bo:boilingpoint': '2835'},
    # Zinc was smelted in India and China long before Marggraf's work.
    'Zn': {'bo:meltingpoint': '692.68',
           'discovery': 'w Indiach i Chinach przed XVII w.; w Europie '
                        'wyodrębnił go A. S. Marggraf w 1746'},
    # Arsenic sublimes at 887 K (614 °C); it melts only under pressure.
    'Ga': {'bo:meltingpoint': '302.91'},
    'Ge': {'bo:meltingpoint': '1211.40'},
    'As': {'bo:boilingpoint': '887'},
    # The Handbook's 58.8 °C.
    'Br': {'bo:boilingpoint': '331.95'},
    'Kr': {'bo:meltingpoint': '115.78', 'bo:boilingpoint': '119.93'},
    'Rb': {'bo:meltingpoint': '312.45', 'bo:discoverers': 'R. W. Bunsen;G. R. Kirchhoff'},
    # Davy isolated the metal in 1808 (1790 is Crawford's recognition).
    'Sr': {'bo:meltingpoint': '1050', 'bo:boilingpoint': '1650',
           'bo:discoveryDate': '1808', 'bo:discoverers': 'H. Davy'},
    'Y': {'bo:meltingpoint': '1799', 'bo:boilingpoint': '3609', 'bo:discoverers': 'J. Gadolin'},
    'Zr': {'bo:discoverers': 'M. H. Klaproth'},
    'Nb': {'bo:meltingpoint': '2750', 'bo:boilingpoint': '5017',
           'bo:electronicConfiguration': 'Kr 4d4 5s1'},
    'Tc': {'bo:meltingpoint': '2430', 'bo:electronicConfiguration': 'Kr 4d5 5s2',
           'bo:discoverers': 'C. Perrier;E. Segrè'},
    'Ru': {'bo:meltingpoint': '2607', 'bo:boilingpoint': '4423'},
    'Rh': {'bo:boilingpoint': '3968', 'bo:discoverers': 'W. H. Wollaston'},
    'Pd': {'bo:meltingpoint': '1828.05', 'bo:boilingpoint': '3236',
           'bo:discoverers': 'W. H. Wollaston'},
    'Ag': {'bo:meltingpoint': '1234.93'},
    'Cd': {'bo:meltingpoint': '594.22'},
    'In': {'bo:meltingpoint': '429.75', 'bo:boilingpoint': '2345', 'bo:discoverers': 'F. Reich;H. T. Richter'},
    'Sb': {'bo:meltingpoint': '903.78', 'bo:boilingpoint': '1908'},
    'Sn': {'bo:meltingpoint': '505.08'},
    'Te': {'bo:meltingpoint': '722.66', 'bo:discoverers': 'F. J. Müller von Reichenstein'},
    'I': {'bo:meltingpoint': '386.85', 'bo:discoverers': 'B. Courtois'},
    'Xe': {'bo:boilingpoint': '165.051'},
    'Cs': {'bo:meltingpoint': '301.59', 'bo:discoverers': 'R. W. Bunsen;G. R. Kirchhoff'},
    'Ba': {'bo:meltingpoint': '1000', 'bo:boilingpoint': '2118', 'bo:discoverers': 'H. Davy'},
    'La': {'bo:meltingpoint': '1193'},
    'Ce': {'bo:meltingpoint': '1068',
           'bo:discoverers': 'J. J. Berzelius;W. Hisinger;M. H. Klaproth'},
    'Pr': {'bo:meltingpoint': '1208', 'bo:boilingpoint': '3403',
           'bo:discoverers': 'C. Auer von Welsbach'},
    'Nd': {'bo:meltingpoint': '1297', 'bo:discoverers': 'C. Auer von Welsbach'},
    'Sm': {'bo:meltingpoint': '1345', 'bo:boilingpoint': '2173',
           'bo:discoverers': 'P. E. Lecoq de Boisbaudran'},
    'Eu': {'bo:meltingpoint': '1099', 'bo:boilingpoint': '1802',
           'bo:discoverers': 'E. A. Demarçay'},
    'Gd': {'bo:discoverers': 'J. Ch. Marignac'},
    'Tb': {'bo:boilingpoint': '3396'},
    'Dy': {'bo:meltingpoint': '1680', 'bo:discoverers': 'P. E. Lecoq de Boisbaudran'},
    # Delafontaine and Soret saw holmium's lines in 1878; Cleve separated
    # its oxide in 1879.
    'Ho': {'bo:meltingpoint': '1747', 'bo:boilingpoint': '2973',
           'discovery': ('1878, M. Delafontaine, J. L. Soret;', '1879, P. T. Cleve')},
    'Yb': {'bo:meltingpoint': '1097'},
    'Lu': {'bo:meltingpoint': '1925', 'bo:boilingpoint': '3675',
           'bo:discoverers': 'C. Auer von Welsbach;G. Urbain'},
    'Hf': {'bo:meltingpoint': '2506', 'bo:discoverers': 'D. Coster;G. de Hevesy'},
    'Ta': {'bo:meltingpoint': '3290'},
    # Scheele found tungstic acid (1781); the Elhuyar brothers the metal (1783).
    'W': {'bo:boilingpoint': '5828', 'bo:discoverers': 'J. J. Elhuyar;F. Elhuyar'},
    'Re': {'bo:meltingpoint': '3459', 'bo:discoverers': 'W. Noddack;I. Tacke-Noddack;O. Berg'},
    'Os': {'bo:meltingpoint': '3306', 'bo:boilingpoint': '5285'},
    'Ir': {'bo:boilingpoint': '4403'},
    'Pt': {'bo:meltingpoint': '2041.4', 'bo:boilingpoint': '4098'},
    'Au': {'bo:meltingpoint': '1337.33', 'bo:boilingpoint': '3243'},
    'Hg': {'bo:meltingpoint': '234.32'},
    'Pb': {'bo:meltingpoint': '600.61'},
    # Bismuth was long confused with tin and lead.
    'Bi': {'bo:meltingpoint': '544.55',
           'discovery': 'znany od XV w.; za odrębny pierwiastek uznał go '
                        'C. F. Geoffroy w 1753'},
    'Po': {'bo:boilingpoint': '1235', 'bo:discoverers': 'M. Skłodowska-Curie;P. Curie'},
    'At': {'bo:discoverers': 'D. R. Corson;K. R. MacKenzie;E. Segrè'},
    'Rn': {'bo:boilingpoint': '211.5', 'bo:discoveryDate': '1900', 'bo:discoverers': 'F. E. Dorn'},
    'Ra': {'bo:boilingpoint': '2010', 'bo:discoverers': 'M. Skłodowska-Curie;P. Curie'},
    'Th': {'bo:meltingpoint': '2023'},
    'Pa': {'bo:meltingpoint': '1841',
           'bo:discoveryDate': '1913', 'bo:discoverers': 'K. Fajans;O. H. Göhring'},
    'U': {'bo:meltingpoint': '1405.3', 'bo:boilingpoint': '4404', 'bo:discoverers': 'M. H. Klaproth'},
    'Np': {'bo:boilingpoint': '4447', 'bo:discoverers': 'E. M. McMillan;P. H. Abelson'},
    'Pu': {'bo:discoverers': 'G. T. Seaborg;E. M. McMillan;J. W. Kennedy;A. C. Wahl'},
    # Made at the end of 1944, announced in 1945.
    'Am': {'bo:discoveryDate': '1944',
           'bo:discoverers': 'G. T. Seaborg;R. A. James;L. O. Morgan;A. Ghiorso'},
    'Cm': {'bo:meltingpoint': '1613', 'bo:discoverers': 'G. T. Seaborg;R. A. James;A. Ghiorso'},
    # The data's boiling point, below the melting point, is no measurement.
    'Bk': {'bo:boilingpoint': '', 'bo:discoverers': 'S. G. Thompson;A. Ghiorso;G. T. Seaborg'},
    # The data's boiling point, 1 K above the melting point, is no measurement.
    'Cf': {'bo:boilingpoint': '', 'bo:discoverers': 'S. G. Thompson;K. Street;A. Ghiorso;G. T. Seaborg'},
    # Ghiorso's team found einsteinium and fermium in the debris of the 1952
    # "Ivy Mike" test.
    'Es': {'bo:meltingpoint': '1133', 'bo:discoverers': 'A. Ghiorso;et al.'},
    'Fm': {'bo:discoveryDate': '1952', 'bo:discoverers': 'A. Ghiorso;et al.'},
    'Md': {'bo:discoverers': 'A. Ghiorso;B. G. Harvey;G. R. Choppin;S. G. Thompson;G. T. Seaborg'},
    # The 1958 claim was not upheld; the work of Flerov's team at Dubna (1966)
    # was credited.
    'No': {'bo:discoveryDate': '1966', 'bo:discoverers': 'G. N. Flerow;et al.'},
    'Lr': {'bo:discoverers': 'A. Ghiorso;T. Sikkeland;A. E. Larsh;R. M. Latimer'},
    # Flerov's team at Dubna and Ghiorso's at Berkeley both claimed 104 and
    # 105; IUPAC credited both.
    'Rf': {'discovery': ('1964, G. N. Flerow i inni (Dubna);',
                         '1969, A. Ghiorso i inni (Berkeley)')},
    'Db': {'discovery': ('1968, G. N. Flerow i inni (Dubna);',
                         '1970, A. Ghiorso i inni (Berkeley)')},
    # The data has no configurations for 106-110; these are the predicted ones.
    'Sg': {'bo:electronicConfiguration': 'Rn 5f14 6d4 7s2',
           'bo:discoverers': 'A. Ghiorso;et al.'},
    'Bh': {'bo:electronicConfiguration': 'Rn 5f14 6d5 7s2',
           'bo:discoverers': 'P. Armbruster;G. Münzenberg;et al.'},
    'Hs': {'bo:electronicConfiguration': 'Rn 5f14 6d6 7s2',
           'bo:discoverers': 'P. Armbruster;G. Münzenberg;et al.'},
    'Mt': {'bo:electronicConfiguration': 'Rn 5f14 6d7 7s2',
           'bo:discoverers': 'P. Armbruster;G. Münzenberg;et al.'},
    'Ds': {'bo:electronicConfiguration': 'Rn 5f14 6d8 7s2'},
}

# Configurations that are predictions, not measurements.
PREDICTED = {'Sg', 'Bh', 'Hs', 'Mt', 'Ds'}

# A note on the line after a point: which form of the element it is for.
POINT_NOTES = {'P': {'bo:meltingpoint': '(fosfor biały)'}}

# Points that are estimates, not measurements.
ESTIMATED = {
    'At': {'bo:meltingpoint', 'bo:boilingpoint'},
    'Fr': {'bo:meltingpoint', 'bo:boilingpoint'},
    'Np': {'bo:boilingpoint'},
    'Fm': {'bo:meltingpoint'},
    'Md': {'bo:meltingpoint'},
    'No': {'bo:meltingpoint'},
    'Lr': {'bo:meltingpoint'},
}

# Elements whose boiling point is a sublimation point.
SUBLIMES = {'C', 'As'}

# Elements that melt only under pressure (at their melting point), in MPa.
MELTS_UNDER_PRESSURE = {'He': '2,5', 'As': '3,6'}

STATE = {'solid': 'ciało stałe', 'liquid': 'ciecz', 'gas': 'gaz'}
ESTIMATE = ' (szacunkowo)'
ROOM = Decimal('293.15')


def catalogue():
    """Number -> (Polish name, symbol) as the program's table has them."""
    with open(CATALOGUE, encoding='utf-8') as source:
        text = source.read()
    rows = re.findall(r'\{\s*(\d+),\s*"([^"]+)"(?:_mz)?,\s*"([^"]+)"', text)
    return {int(n): (name, symbol) for n, name, symbol in rows}


def mended(fields):
    """The data's fields of one element with its mass and mends applied."""
    symbol = fields['bo:symbol']
    return {**fields, 'bo:mass': MASSES[symbol], **MENDS.get(symbol, {})}


def elements(path):
    """Number -> the data's fields of that element, mended."""
    found = {}
    for atom in ET.parse(path).getroot():
        if not atom.tag.endswith('atom'):
            continue
        fields = {c.get('dictRef'): c.get('value') or c.text for c in atom}
        number = int(fields['bo:atomicNumber'])
        if 1 <= number <= 110:
            found[number] = mended(fields)
    return found


def decimal(text):
    return text.replace('.', ',')


def celsius(kelvin):
    """°C to as many decimals as the data gives kelvins, a tie rounded away
    from zero (-61,65 to -61,7)."""
    k = Decimal(kelvin)
    value = (k - Decimal('273.15')).quantize(k, rounding=ROUND_HALF_UP)
    return decimal(str(value)) + ' °C (' + decimal(kelvin) + ' K)'


def wrapped(first, words):
    """A facts line continued on lines indented by two spaces; a word is
    never split."""
    lines, line = [], first
    for word in words:
        if len(line) + 1 + len(word) > MOST_CHARACTERS:
            lines.append(line)
            line = '  ' + word
        else:
            line += ' ' + word
    lines.append(line)
    return lines


def temperature_lines(symbol, e):
    """The melting, boiling or sublimation points and the state at 20 °C that
    follows from them, each marked when it rests on an estimate."""
    estimated = ESTIMATED.get(symbol, set())

    def point(label, field):
        return label + celsius(e[field]) + (ESTIMATE if field in estimated else '')

    notes = POINT_NOTES.get(symbol, {})
    lines = []
    melting, boiling = e.get('bo:meltingpoint'), e.get('bo:boilingpoint')
    if melting:
        lines.append(point('Temperatura topnienia: ', 'bo:meltingpoint'))
        if 'bo:meltingpoint' in notes:
            lines.append('  ' + notes['bo:meltingpoint'])
        if symbol in MELTS_UNDER_PRESSURE:
            lines.append(f'  pod ciśnieniem ok. {MELTS_UNDER_PRESSURE[symbol]} MPa')
    if boiling and symbol in SUBLIMES:
        lines.append(point('Temperatura sublimacji: ', 'bo:boilingpoint'))
    elif boiling:
        lines.append(point('Temperatura wrzenia: ', 'bo:boilingpoint'))
    if symbol in SUBLIMES or (melting and Decimal(melting) > ROOM):
        solid_by = 'bo:boilingpoint' if symbol in SUBLIMES else 'bo:meltingpoint'
        state, deciding = 'solid', {solid_by}
    elif melting and boiling and Decimal(boiling) > ROOM:
        state, deciding = 'liquid', {'bo:meltingpoint', 'bo:boilingpoint'}
    elif boiling:
        state, deciding = 'gas', {'bo:boilingpoint'}
    else:
        return lines
    mark = ESTIMATE if deciding & estimated else ''
    return lines + ['Stan skupienia w 20 °C: ' + STATE[state] + mark]


def unbroken_words(text):
    """The words of a text, a one-letter word ("w", "i") kept with the word
    after it, as Polish typesetting keeps it off a line's end."""
    words = []
    for word in text.split(' '):
        if words and len(words[-1].rsplit(' ', 1)[-1]) == 1:
            words[-1] += ' ' + word
        else:
            words.append(word)
    return words


def discovery_lines(e):
    if isinstance(e.get('discovery'), tuple):
        first, *steps = e['discovery']
        lines = wrapped('Odkrycie:', unbroken_words(first))
        for step in steps:
            lines += wrapped(' ', unbroken_words(step))
        return lines
    if e.get('discovery'):
        return wrapped('Odkrycie:', unbroken_words(e['discovery']))
    year = e.get('bo:discoveryDate')
    if year == '0':
        return ['Odkrycie: w starożytności']
    if not year:
        return []
    if not e.get('bo:discoverers'):
        return [f'Odkrycie: {year}']
    names = e['bo:discoverers'].split(';')
    if names[-1] == 'et al.':
        names = names[:-2] + [names[-2] + ' i inni']
    return wrapped(f'Odkrycie: {year},', [n + ',' for n in names[:-1]] + names[-1:])


def facts(number, name, table_symbol, e):
    symbol = e['bo:symbol']
    lines = [name, f'Liczba atomowa: {number}']
    if table_symbol == symbol:
        lines.append(f'Symbol: {symbol}')
    else:
        lines.append(f'Symbol: {symbol} (w tablicy programu: {table_symbol})')
    mass = e['bo:mass']
    if '.' in mass:
        lines.append('Masa atomowa: ' + decimal(mass) + ' u')
    else:
        lines.append(f'Liczba masowa najtrwalszego izotopu: {mass}')
    if e.get('bo:electronicConfiguration'):
        core, *shells = e['bo:electronicConfiguration'].split(' ')
        if core[0].isupper():
            core = f'[{core}]'
        lines.append('Konfiguracja elektronowa: ' + ' '.join([core] + shells))
        if symbol in PREDICTED:
            lines.append('  (przewidywana)')
    if e.get('bo:electronegativityPauling'):
        lines.append('Elektroujemność (Pauling): ' + decimal(e['bo:electronegativityPauling']))
    lines += temperature_lines(symbol, e) + discovery_lines(e) + ['*END']
    too_long = [line for line in lines if len(line) > MOST_CHARACTERS]
    if too_long:
        raise ValueError(f'{name}: longer than {MOST_CHARACTERS} characters: {too_long}')
    return lines


def main():
    data = elements(sys.argv[1] if len(sys.argv) > 1 else '/usr/share/bodr/elements.xml')
    table = catalogue()
    out = []
    for number in range(1, 111):
        name, table_symbol = table[number]
        out += facts(number, name, table_symbol, data[number])
    sys.stdout.write('\n'.join(out) + '\n')


if __name__ == '__main__':
    main()
