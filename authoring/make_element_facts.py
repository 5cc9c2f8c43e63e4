#!/usr/bin/env python3
"""Writes the facts lines of the 110 element topics of the reference file.

    python3 authoring/make_element_facts.py [/usr/share/bodr/elements.xml] \
        > data/reference/element_facts.txt

The facts come from the Blue Obelisk element data (Debian package bodr, MIT
licence): atomic number, symbol, atomic mass, electron configuration,
Pauling electronegativity, melting and boiling points, the state at 20 °C and
the discovery, each where the data has it. The topics' headings, and the
symbols the program's table shows, are read from the program's element
catalogue. A few plain errors of the data are mended below, each named.
The build joins each topic's facts with its prose (element_prose_*.txt).
"""
import re
import sys
import xml.etree.ElementTree as ET

CATALOGUE = 'src/table/element_catalogue_data.cpp'
MOST_CHARACTERS = 53

# Mends of the data: discoverers misspelt or wrong, dates, configurations,
# points and isotopes that are wrong or out of date.
MENDS = {
    'H': {'bo:discoverers': 'H. Cavendish'},
    # Janssen and Lockyer saw helium in the Sun's spectrum in 1868.
    'He': {'bo:discoveryDate': '1868'},
    'Li': {'bo:discoverers': 'J. A. Arfwedson'},
    'Be': {'bo:discoveryDate': '1798', 'bo:discoverers': 'L. N. Vauquelin'},
    'Mg': {'bo:discoverers': 'H. Davy'},
    'Na': {'bo:discoverers': 'H. Davy'},
    'P': {'bo:discoverers': 'H. Brand'},
    'K': {'bo:discoverers': 'H. Davy'},
    'Ca': {'bo:discoverers': 'H. Davy'},
    'Cr': {'bo:discoverers': 'L. N. Vauquelin'},
    # Arsenic sublimes at 887 K (615 °C), not 876 K.
    'As': {'bo:boilingpoint': '887'},
    # Davy isolated the metal in 1808 (1790 is Crawford's recognition).
    'Sr': {'bo:discoveryDate': '1808', 'bo:discoverers': 'H. Davy'},
    'Ba': {'bo:discoverers': 'H. Davy'},
    'Nb': {'bo:electronicConfiguration': 'Kr 4d4 5s1'},
    'Tc': {'bo:electronicConfiguration': 'Kr 4d5 5s2'},
    'Pd': {'bo:discoverers': 'W. H. Wollaston'},
    'Te': {'bo:discoverers': 'F. J. Müller von Reichenstein'},
    'Ce': {'bo:discoverers': 'Jöns Jacob Berzelius;W. Hisinger;M. H. Klaproth'},
    'Dy': {'bo:discoverers': 'P. E. Lecoq de Boisbaudran'},
    # Scheele found tungstic acid (1781); the Elhuyar brothers the metal (1783).
    'W': {'bo:discoverers': 'J. J. Elhuyar;F. Elhuyar'},
    'Po': {'bo:discoverers': 'M. Skłodowska-Curie;P. Curie'},
    'Rn': {'bo:discoveryDate': '1900', 'bo:discoverers': 'F. E. Dorn'},
    'Ra': {'bo:discoverers': 'M. Skłodowska-Curie;P. Curie'},
    'Pa': {'bo:discoveryDate': '1913', 'bo:discoverers': 'K. Fajans;O. H. Göhring'},
    'U': {'bo:discoverers': 'M. H. Klaproth'},
    'Np': {'bo:discoverers': 'E. M. McMillan;P. H. Abelson'},
    'Am': {'bo:discoverers': 'G. T. Seaborg;R. A. James;L. O. Morgan;A. Ghiorso'},
    'Cm': {'bo:discoverers': 'G. T. Seaborg;R. A. James;A. Ghiorso'},
    'Bk': {'bo:discoverers': 'S. G. Thompson;A. Ghiorso;G. T. Seaborg'},
    # The data's boiling point, 1 K above the melting point, is no measurement.
    'Cf': {'bo:boilingpoint': '', 'bo:discoverers': 'S. G. Thompson;K. Street;A. Ghiorso;G. T. Seaborg'},
    # Found in the debris of the 1952 "Ivy Mike" test, as einsteinium was.
    'Fm': {'bo:discoveryDate': '1952'},
    # The 1958 claim was not upheld; Dubna's work of 1966 was credited.
    'No': {'bo:discoveryDate': '1966'},
    # The most stable isotopes known now: 266Lr (11 h), 268Db, 269Sg, 278Mt.
    'Lr': {'bo:mass': '266'},
    'Db': {'bo:mass': '268', 'bo:discoveryDate': '1968'},
    'Sg': {'bo:mass': '269'},
    'Bh': {'bo:discoverers': 'P. Armbruster;G. Münzenberg;et al.'},
    'Hs': {'bo:discoverers': 'P. Armbruster;G. Münzenberg;et al.'},
    'Mt': {'bo:mass': '278', 'bo:discoverers': 'P. Armbruster;G. Münzenberg;et al.'},
}

STATE = {'solid': 'ciało stałe', 'liquid': 'ciecz', 'gas': 'gaz'}


def catalogue():
    """Number -> (Polish name, symbol) as the program's table has them."""
    text = open(CATALOGUE, encoding='utf-8').read()
    rows = re.findall(r'\{\s*(\d+),\s*"([^"]+)"(?:_mz)?,\s*"([^"]+)"', text)
    return {int(n): (name, symbol) for n, name, symbol in rows}


def elements(path):
    """Number -> the data's fields of that element, mended."""
    found = {}
    for atom in ET.parse(path).getroot():
        if not atom.tag.endswith('atom'):
            continue
        fields = {c.get('dictRef'): c.get('value') or c.text for c in atom}
        fields.update(MENDS.get(fields['bo:symbol'], {}))
        number = int(fields['bo:atomicNumber'])
        if 1 <= number <= 110:
            found[number] = fields
    return found


def decimal(text):
    return text.replace('.', ',')


def celsius(kelvin):
    """°C to as many decimals as the data gives kelvins."""
    decimals = len(kelvin.split('.')[1]) if '.' in kelvin else 0
    value = float(kelvin) - 273.15
    return decimal(f'{value:.{decimals}f}') + ' °C (' + decimal(kelvin) + ' K)'


def wrapped(first, names):
    """A facts line of names, continued on lines indented by two spaces;
    a name is never split."""
    lines, line = [], first
    for i, name in enumerate(names):
        word = name + (',' if i + 1 < len(names) else '')
        if len(line) + 1 + len(word) > MOST_CHARACTERS:
            lines.append(line)
            line = '  ' + word
        else:
            line += ' ' + word
    lines.append(line)
    return lines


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
    if e.get('bo:electronegativityPauling'):
        lines.append('Elektroujemność (Pauling): ' + decimal(e['bo:electronegativityPauling']))
    melting, boiling = e.get('bo:meltingpoint'), e.get('bo:boilingpoint')
    sublimes = melting and boiling and float(boiling) < float(melting)
    if melting:
        under = ' pod ciśnieniem' if symbol == 'As' else ''
        lines.append('Temperatura topnienia: ' + celsius(melting) + under)
    if boiling and not sublimes:
        lines.append('Temperatura wrzenia: ' + celsius(boiling))
    if sublimes and symbol == 'As':
        lines.append('Sublimuje (przechodzi w gaz) w: ' + celsius(boiling))
    if melting and (boiling or float(melting) > 293.15):
        if float(melting) > 293.15:
            state = 'solid'
        elif boiling and float(boiling) > 293.15:
            state = 'liquid'
        else:
            state = 'gas'
        lines.append('Stan skupienia w 20 °C: ' + STATE[state])
    year = e.get('bo:discoveryDate')
    if year == '0':
        lines.append('Odkrycie: w starożytności')
    elif year:
        who = e.get('bo:discoverers')
        if who:
            names = who.split(';')
            if names[-1] == 'et al.':
                names = names[:-2] + [names[-2] + ' i inni']
            lines += wrapped(f'Odkrycie: {year},', names)
        else:
            lines.append(f'Odkrycie: {year}')
    lines.append('*END')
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
