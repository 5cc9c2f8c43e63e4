#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the element facts of the reference file: each °C against its
kelvins, the masses, the states at 20 °C against the points, the estimates
marked, and that the file holds what the generator writes with its mends."""
import os
import re
import sys
import unittest
from decimal import ROUND_HALF_UP, Decimal
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / 'authoring'))
import make_element_facts as generator  # noqa: E402

FACTS = ROOT / 'data/reference/element_facts.txt'
BODR = Path('/usr/share/bodr/elements.xml')
ESTIMATE = '(szacunkowo)'
POINT = re.compile(r'(-?\d+(?:,\d+)?) °C \((\d+(?:,\d+)?) K\)')

# Lines the facts must hold, as a teacher checked them against current data.
EXPECTED = [
    ('Be', 'Masa atomowa: 9,0121831 u'),
    ('Ar', 'Masa atomowa: 39,95 u'),
    ('Se', 'Masa atomowa: 78,971 u'),
    ('Zr', 'Masa atomowa: 91,222 u'),
    ('Mo', 'Masa atomowa: 95,95 u'),
    ('Cd', 'Masa atomowa: 112,414 u'),
    ('Yb', 'Masa atomowa: 173,045 u'),
    ('Th', 'Masa atomowa: 232,0377 u'),
    ('Hs', 'Liczba masowa najtrwalszego izotopu: 269'),
    ('Si', 'Temperatura wrzenia: 3265 °C (3538 K)'),
    ('Be', 'Temperatura wrzenia: 2469 °C (2742 K)'),
    ('Ra', 'Temperatura wrzenia: 1737 °C (2010 K)'),
    ('Mn', 'Temperatura wrzenia: 2061 °C (2334 K)'),
    ('Fe', 'Temperatura topnienia: 1538 °C (1811 K)'),
    ('Fe', 'Temperatura wrzenia: 2861 °C (3134 K)'),
    ('Mg', 'Temperatura wrzenia: 1090 °C (1363 K)'),
    ('Co', 'Temperatura wrzenia: 2927 °C (3200 K)'),
    ('Cr', 'Temperatura topnienia: 1907 °C (2180 K)'),
    ('Tc', 'Temperatura topnienia: 2157 °C (2430 K)'),
    ('C', 'Temperatura sublimacji: 3642 °C (3915 K)'),
    ('He', '  pod ciśnieniem ok. 2,5 MPa'),
    ('As', 'Temperatura sublimacji: 614 °C (887 K)'),
    ('O', 'Odkrycie: 1771-1774, C. W. Scheele, J. Priestley'),
    ('Mn', 'Odkrycie: 1774, C. W. Scheele, J. G. Gahn'),
    ('Es', 'Odkrycie: 1952, A. Ghiorso i inni'),
    ('Fm', 'Odkrycie: 1952, A. Ghiorso i inni'),
    ('Ne', 'Odkrycie: 1898, W. Ramsay, M. W. Travers'),
    ('Eu', 'Odkrycie: 1901, E. A. Demarçay'),
    ('Tc', 'Odkrycie: 1937, C. Perrier, E. Segrè'),
    ('Co', 'Odkrycie: 1735, G. Brandt'),
    ('Zn', 'Temperatura topnienia: 419,53 °C (692,68 K)'),
    ('Sn', 'Temperatura topnienia: 231,93 °C (505,08 K)'),
    ('Ho', 'Temperatura topnienia: 1474 °C (1747 K)'),
    ('Ho', 'Temperatura wrzenia: 2700 °C (2973 K)'),
    ('Ho', 'Odkrycie: 1878, M. Delafontaine, J. L. Soret;'),
    ('Ho', '  1879, P. T. Cleve'),
    ('P', '  (fosfor biały)'),
    ('Rf', '  1969, A. Ghiorso i inni (Berkeley)'),
    ('Sg', 'Konfiguracja elektronowa: [Rn] 5f14 6d4 7s2'),
    ('Sg', '  (przewidywana)'),
]
# Elements whose every point, and so their state at 20 °C, is an estimate.
ESTIMATED = ['At', 'Fr', 'Fm', 'Md', 'No', 'Lr']
# Lines the facts must no longer hold.
GONE = [
    ('C', 'Temperatura topnienia:'),
    ('C', 'Temperatura wrzenia:'),
    ('Bi', 'Odkrycie: w starożytności'),
]


def topics():
    """Symbol -> the lines of its topic, heading and "*END" included."""
    found, lines = {}, []
    for line in FACTS.read_text(encoding='utf-8').splitlines():
        lines.append(line)
        if line == '*END':
            symbol = next(l for l in lines if l.startswith('Symbol: ')).split(' ')[1]
            found[symbol], lines = lines, []
    return found


def kelvins(topic, label):
    """The kelvins of the line that starts with label, and whether it is an
    estimate; None when there is no such line."""
    for line in topic:
        if line.startswith(label):
            return Decimal(POINT.search(line)[2].replace(',', '.')), line.endswith(ESTIMATE)
    return None


def discovery_fields(text):
    """The data's fields that the generator writes as this discovery."""
    if text == 'w starożytności':
        return {'bo:discoveryDate': '0'}
    match = re.fullmatch(r'(\d{4}(?:-\d{4})?)(?:, (.*))?', text)
    if not match:
        return {'discovery': text}
    fields = {'bo:discoveryDate': match[1]}
    if match[2]:
        names = match[2].split(', ')
        if names[-1].endswith(' i inni'):
            names[-1:] = [names[-1][:-len(' i inni')], 'et al.']
        fields['bo:discoverers'] = ';'.join(names)
    return fields


def read_back(topic):
    """(number, table symbol, fields): what the generator needs to write this
    topic again, read from its lines."""
    fields, table_symbol, number, discovery = {}, None, 0, None
    for line in topic[1:-1]:
        label, _, value = line.partition(': ')
        if label == 'Liczba atomowa':
            number = int(value)
        elif label == 'Symbol':
            fields['bo:symbol'], *table = value.split(' ')
            table_symbol = table[-1][:-1] if table else fields['bo:symbol']
        elif label in ('Masa atomowa', 'Liczba masowa najtrwalszego izotopu'):
            fields['bo:mass'] = value.removesuffix(' u').replace(',', '.')
        elif label == 'Konfiguracja elektronowa':
            fields['bo:electronicConfiguration'] = value.replace('[', '').replace(']', '')
        elif label == 'Elektroujemność (Pauling)':
            fields['bo:electronegativityPauling'] = value.replace(',', '.')
        elif label == 'Temperatura topnienia':
            fields['bo:meltingpoint'] = POINT.search(value)[2].replace(',', '.')
        elif label in ('Temperatura wrzenia', 'Temperatura sublimacji'):
            fields['bo:boilingpoint'] = POINT.search(value)[2].replace(',', '.')
        elif label == 'Odkrycie':
            discovery = value
        elif discovery is not None and line.startswith('  '):
            discovery += ' ' + line.strip()
    if discovery is not None:
        fields.update(discovery_fields(discovery))
    return number, table_symbol, fields


class ElementFactsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        os.chdir(ROOT)
        cls.topics = topics()

    def test_all_110_elements_have_a_topic_with_one_mass(self):
        self.assertEqual(len(self.topics), 110)
        for symbol, topic in self.topics.items():
            masses = [l for l in topic if l.startswith(('Masa atomowa: ', 'Liczba masowa'))]
            self.assertEqual(len(masses), 1, symbol)

    def test_every_celsius_is_kelvin_less_273_15_ties_away_from_zero(self):
        for symbol, topic in self.topics.items():
            for line in topic:
                for c, k in POINT.findall(line):
                    k = Decimal(k.replace(',', '.'))
                    expected = (k - Decimal('273.15')).quantize(k, rounding=ROUND_HALF_UP)
                    self.assertEqual(c, str(expected).replace('.', ','), f'{symbol}: {line}')

    def test_state_at_20_c_follows_from_the_points(self):
        room = Decimal('293.15')
        for symbol, topic in self.topics.items():
            melting = kelvins(topic, 'Temperatura topnienia:')
            boiling = kelvins(topic, 'Temperatura wrzenia:')
            sublimation = kelvins(topic, 'Temperatura sublimacji:')
            if sublimation:
                state, deciding = 'ciało stałe', [sublimation]
            elif melting and melting[0] > room:
                state, deciding = 'ciało stałe', [melting]
            elif melting and boiling and boiling[0] > room:
                state, deciding = 'ciecz', [melting, boiling]
            elif boiling:
                state, deciding = 'gaz', [boiling]
            else:
                self.assertFalse([l for l in topic if l.startswith('Stan')], symbol)
                continue
            if any(estimate for _, estimate in deciding):
                state += ' ' + ESTIMATE
            self.assertIn('Stan skupienia w 20 °C: ' + state, topic, symbol)

    def test_estimates_are_marked(self):
        for symbol in ESTIMATED:
            marked = [l for l in self.topics[symbol] if l.startswith(('Temperatura', 'Stan'))]
            self.assertTrue(marked, symbol)
            for line in marked:
                self.assertTrue(line.endswith(ESTIMATE), f'{symbol}: {line}')

    def test_checked_lines_are_there(self):
        for symbol, line in EXPECTED:
            self.assertIn(line, self.topics[symbol], symbol)
        for symbol, start in GONE:
            self.assertFalse([l for l in self.topics[symbol] if l.startswith(start)], symbol)

    def test_file_holds_what_the_generator_writes_with_its_mends(self):
        for symbol, topic in self.topics.items():
            number, table_symbol, fields = read_back(topic)
            with self.subTest(symbol=symbol):
                self.assertEqual(generator.facts(number, topic[0], table_symbol,
                                                 generator.mended(fields)), topic)

    @unittest.skipUnless(BODR.exists(), 'the Blue Obelisk data (bodr) is not installed')
    def test_generator_reproduces_the_file_from_the_data(self):
        data, table = generator.elements(BODR), generator.catalogue()
        written = [line for n in range(1, 111)
                   for line in generator.facts(n, *table[n], data[n])]
        self.assertEqual(written, FACTS.read_text(encoding='utf-8').splitlines())


if __name__ == '__main__':
    unittest.main()
