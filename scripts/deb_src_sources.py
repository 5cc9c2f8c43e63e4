#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints, as deb822 stanzas, the machine's apt "deb" entries as "deb-src"
entries: the same URIs, suites, components and keyring. Reads
/etc/apt/sources.list and the .list and .sources files of
/etc/apt/sources.list.d/ (or of the folder given)."""
import pathlib
import re
import sys


ONE_LINE = re.compile(r'^deb\s+(?:\[(?P<options>[^\]]*)\]\s+)?(?P<uri>\S+)\s+(?P<suite>\S+)\s*(?P<components>.*)$')


def one_line_entries(text):
    for line in text.splitlines():
        match = ONE_LINE.match(line.split('#', 1)[0].strip())
        if not match:
            continue
        options = dict(option.split('=', 1) for option in (match['options'] or '').split() if '=' in option)
        entry = {'URIs': match['uri'], 'Suites': match['suite'], 'Components': match['components']}
        if 'signed-by' in options:
            entry['Signed-By'] = options['signed-by']
        yield entry


def deb822_entries(text):
    for stanza in text.split('\n\n'):
        fields = {}
        for line in stanza.splitlines():
            if line.startswith('#') or ':' not in line:
                continue
            key, value = line.split(':', 1)
            fields[key.strip()] = value.strip()
        if 'deb' in fields.get('Types', '').split() and fields.get('Enabled', 'yes') != 'no':
            yield {key: fields[key] for key in ('URIs', 'Suites', 'Components', 'Signed-By') if key in fields}


def main():
    etc = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path('/etc/apt')
    entries = []
    if (etc / 'sources.list').is_file():
        entries += one_line_entries((etc / 'sources.list').read_text())
    for path in sorted((etc / 'sources.list.d').glob('*')):
        if path.suffix == '.list':
            entries += one_line_entries(path.read_text())
        elif path.suffix == '.sources':
            entries += deb822_entries(path.read_text())
    for entry in entries:
        print('Types: deb-src')
        for key, value in entry.items():
            if value:
                print(f'{key}: {value}')
        print()


main()
