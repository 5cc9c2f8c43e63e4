// SPDX-License-Identifier: GPL-3.0-or-later
// alembo-convert --to mazovia|utf-8 [--from utf-8|windows-1250|iso-8859-2|mazovia] IN OUT
//
// Converts a data file between code pages (without --from, from the one the
// program reads it in). Exit status 0 when converted, 1 when a character
// cannot be (with its line), 2 for a wrong command line or file.

#include "authoring/convert.h"

int main(int argc, char** argv) { return RunConvertCommand(argc, argv); }
