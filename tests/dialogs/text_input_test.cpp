// SPDX-License-Identifier: GPL-3.0-or-later
// The text dialogs: the input box, the search dialog and the find dialog,
// their shared line editor and caret, the Polish-letter keys, and the two
// random-number helpers beside them.
#include "dialogs/text_input.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "dialogs/line_editor.h"
#include "dialogs/polish_keys.h"
#include "dialogs/random_numbers.h"
#include "input/keycode.h"
#include "platform/clock.h"
#include "platform/headless/script_player.h"
#include "platform/keyboard.h"
#include "platform/program_exit.h"
#include "platform/text/mazovia.h"
#include "tests/dialogs/scripted_screen.h"

namespace dialog_test {
namespace {

using TextDialogs = ScriptedScreen;

// What a dialog returned, or nothing when the script ran out while it was
// still waiting.
std::optional<std::string> Returned(const std::function<ShortText()>& dialog) {
  // ScriptEnded is swallowed here and the screen stays open, so a caller can still read the pixels
  // and logged texts of the unfinished dialog. ProgramExit is not caught and passes on to the
  // test.
  try {
    return dialog().String();
  } catch (const platform::ScriptEnded&) {
    return std::nullopt;
  }
}

// Makes the owned string that the expected values hold, keeping the text's bytes as they are, one
// per Mazovia letter.
std::string Mz(std::string_view text) { return std::string(text); }

// A caret is two pixels wide, so the expected set holds two neighbouring columns. An offset is 8
// pixels per character before the caret: CaretAt(147, 24) gives {171, 172}, the caret after "abc".
std::set<int> CaretAt(int x, int offset) { return {x + offset, x + offset + 1}; }

// The search dialog as the table opens it, at (121, 176).
constexpr int kX = 121, kY = 176;
// With the dialog at (121, 176) these are 147, 231 and 228. The caret starts three rows above the
// text, so the two rows that ColumnsIn reads, 228 and 229, hold no part of a letter.
constexpr int kTextX = kX + 26, kTextY = kY + 55, kCaretY = kY + 52;

TEST(PolishLetters, AltGivesSmallLettersCtrlCapitalsAndOtherCodesStay) {
  struct Case {
    KeyCode key;
    std::string_view letter;
  };
  // Codes from 30 to 49 are the scan codes of Alt with a letter, except 18 and 24 for Alt+E and
  // Alt+O; codes up to 26 in the capital rows are Ctrl characters, such as 1 for Ctrl+A.
  const Case cases[] = {
      {30, "ą"_mz}, {46, "ć"_mz}, {18, "ę"_mz}, {38, "ł"_mz}, {49, "ń"_mz}, {24, "ó"_mz},
      {31, "ś"_mz}, {44, "ź"_mz}, {45, "ż"_mz}, {1, "Ą"_mz},  {2, "Ć"_mz},  {5, "Ę"_mz},
      {12, "Ł"_mz}, {14, "Ń"_mz}, {21, "Ó"_mz}, {19, "Ś"_mz}, {22, "Ź"_mz}, {26, "Ż"_mz},
  };
  // A Mazovia letter is a single byte of 128 or more, which is negative where char is signed. The
  // cast brings it to the key's type before the comparison.
  for (const Case& c : cases) EXPECT_EQ(PolishLetter(c.key), static_cast<KeyCode>(c.letter[0])) << int(c.key);
  // These codes lie between or beside those of the table: 3 is Ctrl+C, between the 2 that gives
  // "Ć" and the 5 that gives "Ę", and 13, 27 and 32 must stay Enter, Esc and Space.
  for (const KeyCode key : {KeyCode{0}, KeyCode{3}, KeyCode{13}, KeyCode{27}, KeyCode{32}, KeyCode{65},
                            KeyCode{97}, KeyCode{127}, KeyCode{255}})
    EXPECT_EQ(PolishLetter(key), key) << int(key);
}

TEST(PolishLetters, MazoviaLettersTypedOnAPolishKeyboardPassUnchanged) {
  // The Mazovia codes of the eighteen letters, none of them a code of the
  // table (all lie at 128 and above).
  const KeyCode mazovia[] = {0x86, 0x8D, 0x91, 0x92, 0xA4, 0xA2, 0x9E, 0xA6, 0xA7,
                             0x8F, 0x95, 0x90, 0x9C, 0xA5, 0xA3, 0x98, 0xA0, 0xA1};
  // A letter that already arrives in Mazovia must not be translated a second time.
  for (const KeyCode letter : mazovia) EXPECT_EQ(PolishLetter(letter), letter) << int(letter);
}

TEST_F(TextDialogs, TypedKeysAreReadAsTypedAndExtendedKeysAsTheirScanCodes) {
  struct Case {
    platform::KeyPress press;
    KeyCode typed, upper;
  };
  // A press is a character and a scan code, and the scan code counts only when the character is 0,
  // as for Left (75). Ctrl+A arrives as {1, 30} and must read as 1: the 30 is what Alt+A gives,
  // and would turn "Ą" into "ą". Upper-casing leaves 0xA7, a Mazovia letter, alone.
  const Case cases[] = {{{'a', 30}, 'a', 'A'},
                        {{'Z', 44}, 'Z', 'Z'},
                        {{0, 75}, 75, 75},
                        {{0xA7, 0}, 0xA7, 0xA7},
                        {{1, 30}, 1, 1}};
  // A read takes the press out of the queue, so the same press is pushed again for the second
  // reader.
  for (const Case& c : cases) {
    platform::PushKeyPress(c.press);
    EXPECT_EQ(ReadTypedKeyCode(), c.typed) << int(c.press.character);
    platform::PushKeyPress(c.press);
    EXPECT_EQ(ReadKeyCode(), c.upper) << int(c.press.character);
  }
}

TEST_F(TextDialogs, CaretIsTwoLinesAtTheOffset) {
  // Colour 4, origin (100, 50), height 12 and offset 16: the lines stand in columns 116 and 117
  // and run from row 50 to row 62, both ends included, which makes 13 rows.
  DrawCaret(4, 100, 50, 12, 16);
  for (int y = 49; y <= 63; ++y) {
    const bool in = y >= 50 && y <= 62;
    EXPECT_EQ(At(116, y), in ? 4 : kPaper) << y;
    EXPECT_EQ(At(117, y), in ? 4 : kPaper) << y;
    EXPECT_EQ(At(115, y), kPaper) << y;
    EXPECT_EQ(At(118, y), kPaper) << y;
  }
}

// One run of the search or the find dialog: the script, the length limit, the upper-case flag and
// the starting text. An empty optional as the result means that the dialog was still waiting when
// the script ran out.
struct SearchCase {
  const char* script;
  int n, upper;
  std::string_view start;
  std::optional<std::string> returned;
};

TEST_F(TextDialogs, SearchDialogReturnsTheTextTypedOrTheStartWhenCancelled) {
  // The letters follow the order of the expected text, the nine Alt keys first and then the nine
  // Ctrl keys. The string is a named variable because the case below keeps only its c_str()
  // pointer, which must stay valid through the loop.
  const std::string all_alt_ctrl =
      "key Alt+A\nkey Alt+C\nkey Alt+E\nkey Alt+L\nkey Alt+N\nkey Alt+O\nkey Alt+S\nkey Alt+Z\nkey Alt+X\n"
      "key Ctrl+A\nkey Ctrl+B\nkey Ctrl+E\nkey Ctrl+L\nkey Ctrl+N\nkey Ctrl+U\nkey Ctrl+S\nkey Ctrl+V\n"
      "key Ctrl+Z\nkey Enter";
  // Typed characters share codes with Alt keys: "&,-.1" is 38, 44, 45, 46, 49 and so gives
  // "łźżćń", while Left (75) and F1 (59) enter "K" and ";". A limit below 14 still lets 14
  // characters be typed, yet cuts the starting text to the limit itself. Enter and Ctrl+O accept;
  // Esc gives back the starting text whole, neither cut nor upper-cased.
  const SearchCase cases[] = {
      {"type żelazo\nkey Enter", 49, 1, "", Mz("żELAZO"_mz)},
      {"type żelazo\nkey Enter", 49, 0, "", Mz("żelazo"_mz)},
      {"key 1\nkey Alt+S\nkey Enter", 49, 1, "", Mz("ńś"_mz)},
      {all_alt_ctrl.c_str(), 49, 1, "", Mz("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ"_mz)},
      {"type &,-.1\nkey Ctrl+X\nkey Enter", 49, 1, "", Mz("łźżćńó"_mz)},
      {"type ąćęłńóśźżĄĆĘŁŃÓŚŹŻ\nkey Enter", 49, 1, "", Mz("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ"_mz)},
      {"key Backspace\nkey Backspace\ntype ab\nkey Enter", 49, 0, "", "ab"},
      {"type abc\nkey Backspace\nkey Enter", 49, 0, "", "ab"},
      {"key Left\nkey F1\nkey Enter", 49, 0, "", "K;"},
      {"type abcdefghijklmnopqrst\nkey Enter", 5, 0, "", "abcdefghijklmn"},
      {"type abcdefghijklmnopqrstuvwxyz\nkey Enter", 20, 0, "", "abcdefghijklmnopqrst"},
      {"key Enter", 5, 1, "abcdefgh", "ABCDE"},
      {"type c\nkey Ctrl+O", 49, 0, "ab", "abc"},
      {"type xyz\nkey Esc", 5, 1, "wodorotlenek sodu", "wodorotlenek sodu"},
      {"key Esc", 49, 1, "", ""},
      {"type abc", 49, 1, "", std::nullopt},
  };
  // Each case needs its own Restart, since the one before it leaves its dialog drawn and its clock
  // advanced.
  for (const SearchCase& c : cases) {
    Restart();
    Play(c.script);
    EXPECT_EQ(Returned([&] {
                return SearchDialog(0, kX, kY, c.n, 0, -1, c.upper, "Szukaj", "Tekst:", ShortText(c.start));
              }),
              c.returned)
        << c.script;
  }
}

TEST_F(TextDialogs, SearchFieldShowsTheTextWithTheCaretAfterIt) {
  struct Case {
    const char* script;
    int n;
    std::string_view start;
    std::string shown;
  };
  // No script here closes the dialog, so the field is seen as it stands while waiting. The last
  // one types 58 characters, of which 49 stay: the alphabet once and then up to "w". "wait 1"
  // opens the dialog without pressing a key.
  const Case cases[] = {
      {"wait 1", 49, "", ""},
      {"type abc", 49, "", "abc"},
      {"key Backspace", 49, "", ""},
      {"type abc\nkey Backspace", 49, "", "ab"},
      {"key Backspace\nkey Backspace\nkey Backspace", 49, "ab", ""},
      {"type abcdefghijklmnopqrst", 5, "", "abcdefghijklmn"},
      {"wait 1", 5, "abcdefgh", "abcde"},
      {"type abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdef", 49, "",
       "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvw"},
  };
  for (const Case& c : cases) {
    Restart();
    Play(c.script);
    // The upper-case flag is 1, yet the field is expected to show "abc" in small letters: the
    // capitals appear only in the returned text.
    EXPECT_EQ(Returned([&] {
                return SearchDialog(0, kX, kY, c.n, 0, -1, 1, "Szukaj", "Tekst:", ShortText(c.start));
              }),
              std::nullopt);
    // The field is never narrower than 14 characters, so n = 5 gives w = 112 and n = 49 gives 392.
    // The scan below covers the whole white field, so a caret left behind at an earlier position
    // would add columns and fail.
    const int w = 8 * std::max(c.n, 14);
    EXPECT_EQ(LastTextAt(kTextX, kTextY), c.shown) << c.script;
    EXPECT_EQ(ColumnsIn(0, kX + 22, kX + w + 32, kCaretY),
              CaretAt(kTextX, 8 * static_cast<int>(c.shown.size())))
        << c.script;
  }
}

// The field as typing left it, once the pointer has moved away from it.
std::vector<int> SearchFieldAfterTyping(ScriptedScreen& screen, int pointer_x, int pointer_y) {
  // The runs to be compared differ only in where the pointer is while the keys are typed.
  // Backspace makes the editor erase as well as draw under it.
  screen.Restart();
  const std::string script = "move " + std::to_string(pointer_x) + " " + std::to_string(pointer_y) +
                             "\nwait 1\ntype abc\nkey Backspace\nmove 500 260\nwait 1\n";
  // The script ends with the pointer at (500, 260), below the last row read, so the pointer itself
  // is not among the pixels compared.
  screen.Play(script);
  // The result is dropped; Returned is used only to catch the end of the script.
  Returned([] { return SearchDialog(0, kX, kY, 49, 0, -1, 1, "Szukaj", "Tekst:", ""); });
  std::vector<int> field;
  // The rows 222 to 245 and the columns 139 to 549 take in the field and a margin around it, where
  // remains of the pointer could show.
  for (int y = kY + 46; y <= kY + 69; ++y)
    for (int x = kX + 18; x <= kX + 18 + 8 * 49 + 18; ++x) field.push_back(bgi::getpixel(x, y));
  return field;
}

TEST_F(TextDialogs, TypingUnderThePointerLeavesNoTraceOfIt) {
  // The reference run types with the pointer already outside the field, so nothing has to be
  // hidden or restored there.
  const std::vector<int> away = SearchFieldAfterTyping(*this, 500, 260);
  EXPECT_EQ(SearchFieldAfterTyping(*this, kTextX + 4, kTextY - 2), away) << "the pointer over the text";
  EXPECT_EQ(SearchFieldAfterTyping(*this, kTextX + 20, kCaretY), away) << "the pointer over the caret";
}

TEST_F(TextDialogs, SearchDialogGivenFiveCharactersHasAFieldOfFourteen) {
  Play("wait 1");
  Returned([] { return SearchDialog(0, kX, kY, 5, 0, -1, 1, "Szukaj", "Tekst:", ""); });
  // The well's white field runs from x + 22 to x + w + 32 with w = 8 * 14,
  // inside a one-pixel black border.
  EXPECT_EQ(At(kX + 22 + 0, kY + 58), 15);
  // Column 265 is the last white one and 266 the border. Had the width followed n = 5, w would be
  // 40 and the field would end at column 193.
  EXPECT_EQ(At(kX + 112 + 32, kY + 58), 15);
  EXPECT_EQ(At(kX + 112 + 33, kY + 58), 0);
  EXPECT_EQ(At(kX + 21, kY + 58), 0);
}

TEST_F(TextDialogs, SearchDialogClosesWithTheCloseBoxOfItsLookAndAcceptsWithOk) {
  // n = 14: w = 112. The pointer is confined to x + 9 ... x + w + 34 and
  // y + 9 ... y + 94, which the clicks below stay within.
  constexpr int w = 112;
  struct Case {
    int look, x, y;
    std::optional<std::string> returned;
  };
  // The pairs stand on the edges and one pixel past them. The plain look's close box is 16 pixels
  // wide at the right, the boxed look's 38 at the left, and each corner does nothing in the other
  // look. OK spans x + w - 68 to x + w - 11 and y + 74 to y + 94 in both. Closing returns the
  // start "st" untouched, while OK returns "st" plus "ab" in capitals.
  const Case cases[] = {
      {0, kX + w + 19, kY + 9, "st"},
      {0, kX + w + 34, kY + 22, "st"},
      {0, kX + w + 18, kY + 9, std::nullopt},
      {0, kX + w + 19, kY + 23, std::nullopt},
      {0, kX + 9, kY + 9, std::nullopt},
      {1, kX + 9, kY + 9, "st"},
      {1, kX + 46, kY + 29, "st"},
      {1, kX + 47, kY + 29, std::nullopt},
      {1, kX + w + 19, kY + 9, std::nullopt},
      {0, kX + w - 68, kY + 74, "STAB"},
      {1, kX + w - 11, kY + 94, "STAB"},
      {0, kX + w - 69, kY + 74, std::nullopt},
      {0, kX + w - 10, kY + 80, std::nullopt},
      {1, kX + w - 68, kY + 73, std::nullopt},
  };
  for (const Case& c : cases) {
    Restart();
    Play("type ab\nclick " + std::to_string(c.x) + " " + std::to_string(c.y));
    EXPECT_EQ(Returned([&] { return SearchDialog(c.look, kX, kY, 14, 0, -1, 1, "Szukaj", "Tekst:", "st"); }),
              c.returned)
        << c.look << " " << c.x - kX << "," << c.y - kY;
  }
}

TEST_F(TextDialogs, SearchDialogIgnoresClicksWithTheRightOrBothButtons) {
  for (const char* click : {"rclick", "bclick"}) {
    Restart();
    // The point (193, 256) is well inside OK, which covers (165, 250) to (222, 270), so only the
    // choice of button keeps the dialog open.
    Play(std::string(click) + " " + std::to_string(kX + 112 - 40) + " " + std::to_string(kY + 80));
    EXPECT_EQ(Returned([] { return SearchDialog(0, kX, kY, 14, 0, -1, 1, "Szukaj", "Tekst:", ""); }),
              std::nullopt)
        << click;
  }
}

TEST_F(TextDialogs, SearchDialogLooksDrawTheirTitleAndPressTheirCloseBox) {
  constexpr int w = 112;
  struct Case {
    int look;
    int close_x, close_y;      // a click on the close box
    int title_x, title_y;      // where the caption's text stands
    int pressed_x, pressed_y;  // the pressed close box's plain "X"
    int x_count;               // "X"s drawn there: the boxed look's shadow falls there too
  };
  const Case cases[] = {
      {0, kX + w + 20, kY + 10, kX + 31, kY + 11, kX + w + 56 - 22, kY + 11, 1},
      {1, kX + 10, kY + 10, kX + 82, kY + 15, kX + 26, kY + 16, 2},
  };
  for (const Case& c : cases) {
    Restart();
    Play("click " + std::to_string(c.close_x) + " " + std::to_string(c.close_y));
    // Title and label are passed empty so that the dialog puts its own "Find" and "Text" in their
    // place.
    Returned([&] { return SearchDialog(c.look, kX, kY, 14, 0, -1, 1, "", "", ""); });
    EXPECT_EQ(LastTextAt(c.title_x, c.title_y), "Find") << c.look;
    EXPECT_EQ(LastTextAt(kX + 14 + 9, kY + 39 - 3), "Text") << c.look;
    EXPECT_EQ(CountTextAt(c.pressed_x, c.pressed_y, "X"), c.x_count) << c.look;
  }
}

TEST_F(TextDialogs, SearchDialogPaintsOverItselfOnlyWhenAskedTo) {
  // The far corner of the dialog's rectangle for w = 112, which is (289, 292). The fill must reach
  // this pixel, and the column and row beyond it must still show the paper.
  constexpr int right = kX + 112 + 56, bottom = kY + 116;
  // With -1 the dialog stays on screen after it returns, black border and white field included;
  // any colour given instead covers the whole rectangle, whether the dialog was accepted or
  // cancelled.
  for (const int fill : {-1, 4}) {
    for (const char* script : {"key Enter", "key Esc"}) {
      Restart();
      Play(script);
      Returned([&] { return SearchDialog(0, kX, kY, 14, 0, fill, 1, "Szukaj", "Tekst:", ""); });
      EXPECT_EQ(At(kX, kY), fill == -1 ? 0 : fill) << script;
      EXPECT_EQ(At(right, bottom), fill == -1 ? 0 : fill) << script;
      EXPECT_EQ(At(kX + 30, kY + 58), fill == -1 ? 15 : fill) << script;  // the field
      EXPECT_EQ(At(right + 1, bottom), kPaper) << script;
      EXPECT_EQ(At(kX, bottom + 1), kPaper) << script;
    }
  }
}

TEST_F(TextDialogs, CtrlQEndsTheProgramFromEveryTextDialog) {
  const std::function<ShortText()> dialogs[] = {
      [] { return InputBox(50, 50, 300, 300, 200, 200, 3, 8, 15, 0, ""); },
      [] { return SearchDialog(0, kX, kY, 49, 0, -1, 1, "Szukaj", "Tekst:", ""); },
      [] { return FindDialog(100, 100, 24, 0, 1, "Znajdź"_mz, ""); },
  };
  for (const auto& dialog : dialogs) {
    Restart();
    Play("type ab\nkey Ctrl+Q\nwait 1000");
    // The exit arrives as an exception thrown through the dialog. A dialog that took Ctrl+Q as a
    // character or as an answer would not throw it, and one that returned would reach ADD_FAILURE.
    try {
      dialog();
      ADD_FAILURE() << "returned";
    } catch (const platform::ProgramExit& exit) {
      EXPECT_EQ(exit.code, 0);
    }
  }
}

TEST_F(TextDialogs, CtrlXEndsTheProgramOnlyFromTheInputBox) {
  // Ctrl+X has the code 24, which is also that of Alt+O. The search and find dialogs pass their
  // keys through the Polish letters, so there it enters "ó"; the input box does not, and treats it
  // as an exit key.
  Play("key Ctrl+X\nwait 1000");
  EXPECT_THROW(InputBox(50, 50, 300, 300, 200, 200, 3, 8, 15, 0, ""), platform::ProgramExit);
  Restart();
  Play("key Ctrl+X\nkey Enter");
  EXPECT_EQ(SearchDialog(0, kX, kY, 49, 0, -1, 1, "Szukaj", "Tekst:", "").String(), Mz("ó"_mz));
  Restart();
  Play("key Ctrl+X\nkey Enter");
  EXPECT_EQ(FindDialog(100, 100, 24, 0, 1, "Znajdź"_mz, "").String(), Mz("ó"_mz));
}

// The input box with its "&Enter" button at (300, 300), "&Anuluj" at
// (388, 300), the close area at (50, 50) and the field at (200, 200).
constexpr int kBx = 300, kBy = 300, kCx = 50, kCy = 50, kFx = 200, kFy = 200;

// The fixed 8 and 15 are the colours of the field and of the caret, which the tests below look for
// in the pixels.
ShortText QuizInputBox(int n, int upper, const ShortText& start) {
  return InputBox(kCx, kCy, kBx, kBy, kFx, kFy, n, 8, 15, upper, start);
}

// The leading newline lets a click be appended straight to a script such as "type ab", whose last
// line has none.
std::string Click(int x, int y) { return "\nclick " + std::to_string(x) + " " + std::to_string(y); }

TEST_F(TextDialogs, InputBoxReturnsTheTextTypedOrNothingWhenCancelled) {
  struct Case {
    std::string script;
    int n, upper;
    std::string_view start;
    std::optional<std::string> returned;
  };
  // Unlike the search dialog, this one keeps to n even when it is small, and cancelling gives an
  // empty text, not the start: Ctrl+A on "xyz" returns "". Up, Home and F10 enter their scan codes
  // 72, 71 and 68 as "HGD". "&Enter" is hit from x 294 to 374 and "&Anuluj" from 382 to 462, both
  // from y 300 to 324, so 375 to 381 is a gap where a click does nothing.
  const Case cases[] = {
      {"key Left\nkey Enter", 3, 0, "", "K"},
      {"key Up\nkey Home\nkey F10\nkey Enter", 3, 0, "", "HGD"},
      {"type fe\nkey Enter", 3, 1, "", "FE"},
      {"type fe\nkey Enter", 3, 0, "", "fe"},
      {"type żelazo\nkey Enter", 19, 1, "", Mz("żELAZO"_mz)},
      {"key 1\nkey Alt+S\nkey Ctrl+B\nkey Enter", 19, 0, "", "1\x1f\x02"},  // no Polish-letter keys here
      {"type abcdef\nkey Enter", 3, 0, "", "abc"},
      {"key Enter", 3, 0, "abcdef", "abc"},
      {"key Backspace\ntype a\nkey Enter", 3, 0, "", "a"},
      {"type ab\nkey Ctrl+E", 3, 0, "", "ab"},
      {"type ab\nkey Esc", 3, 0, "", ""},
      {"key Ctrl+A", 3, 0, "xyz", ""},
      {"type ab" + Click(kCx, kCy), 3, 0, "", ""},
      {"type ab" + Click(kCx + 45, kCy + 29), 3, 0, "", ""},
      {"type ab" + Click(kCx + 46, kCy), 3, 0, "", std::nullopt},
      {"type ab" + Click(kCx, kCy + 30), 3, 0, "", std::nullopt},
      {"type ab" + Click(kBx - 6, kBy), 3, 1, "", "AB"},
      {"type ab" + Click(kBx + 74, kBy + 24), 3, 1, "", "AB"},
      {"type ab" + Click(kBx - 7, kBy), 3, 1, "", std::nullopt},
      {"type ab" + Click(kBx + 75, kBy + 10), 3, 1, "", std::nullopt},
      {"type ab" + Click(kBx + 81, kBy + 10), 3, 1, "", std::nullopt},
      {"type ab" + Click(kBx + 74, kBy + 25), 3, 1, "", std::nullopt},
      {"type ab" + Click(kBx + 82, kBy), 3, 1, "", ""},
      {"type ab" + Click(kBx + 162, kBy + 24), 3, 1, "", ""},
      {"type ab" + Click(kBx + 163, kBy), 3, 1, "", std::nullopt},
      {"type ab\nbclick 310 310", 3, 1, "", std::nullopt},
      {"type ab\nrclick 400 310", 3, 1, "", std::nullopt},
  };
  for (const Case& c : cases) {
    Restart();
    Play(c.script);
    EXPECT_EQ(Returned([&] { return QuizInputBox(c.n, c.upper, ShortText(c.start)); }), c.returned)
        << c.script;
  }
}

TEST_F(TextDialogs, InputBoxPressesTheButtonChosenAndErasesTheCaret) {
  // A bead's lower half, 3 pixels below its centre, is dark blue; a cleared
  // bead is light grey.
  const auto bead = [](int button_x) { return At(button_x + 9, kBy + 15); };
  struct Case {
    std::string script;
    int enter_bead, cancel_bead;
    int enter_drawn, cancel_drawn;  // how often each label was drawn
  };
  // Each label is drawn once when the box opens and once more when its button is pressed, hence
  // the 2 for the chosen one. Esc moves the bead to "&Anuluj" and presses it, whereas the close
  // area cancels without pressing either button and leaves the bead on "&Enter".
  const Case cases[] = {
      {"type ab\nkey Enter", 1, 7, 2, 1},
      {"type ab" + Click(kBx, kBy + 10), 1, 7, 2, 1},
      {"type ab\nkey Esc", 7, 1, 1, 2},
      {"type ab" + Click(kBx + 100, kBy + 10), 7, 1, 1, 2},
      {"type ab" + Click(kCx + 10, kCy + 10), 1, 7, 1, 1},
  };
  for (const Case& c : cases) {
    Restart();
    Play(c.script);
    Returned([] { return QuizInputBox(3, 0, ""); });
    EXPECT_EQ(bead(kBx), c.enter_bead) << c.script;
    EXPECT_EQ(bead(kBx + 88), c.cancel_bead) << c.script;
    // A label's text starts 17 pixels in and 8 down (its hot letter apart).
    EXPECT_EQ(CountTextAt(kBx + 17, kBy + 8, "Enter"), c.enter_drawn) << c.script;
    EXPECT_EQ(CountTextAt(kBx + 88 + 17, kBy + 8, "Anuluj"), c.cancel_drawn) << c.script;
    // No column may keep the caret's colour in the two rows above the text, while the text itself
    // stays as typed.
    EXPECT_EQ(ColumnsIn(15, kFx, kFx + 32, kFy), std::set<int>{}) << c.script;
    EXPECT_EQ(LastTextAt(kFx + 2, kFy + 2), "ab") << c.script;
  }
}

TEST_F(TextDialogs, InputBoxFieldShowsTheTextWithTheCaretAfterIt) {
  struct Case {
    const char* script;
    std::string shown;
  };
  const Case cases[] = {{"wait 1", ""},
                        {"type ab", "ab"},
                        {"key Backspace", ""},
                        {"type abcdef", "abc"},
                        {"type abc\nkey Backspace", "ab"}};
  for (const Case& c : cases) {
    Restart();
    Play(c.script);
    EXPECT_EQ(Returned([] { return QuizInputBox(3, 0, ""); }), std::nullopt);
    EXPECT_EQ(LastTextAt(kFx + 2, kFy + 2), c.shown) << c.script;
    // The text starts 2 pixels into the field, so after "abc" the caret stands in columns 226 and
    // 227, still within the 33 columns scanned.
    EXPECT_EQ(ColumnsIn(15, kFx, kFx + 32, kFy), CaretAt(kFx + 2, 8 * static_cast<int>(c.shown.size())))
        << c.script;
    EXPECT_EQ(At(kFx + 32, kFy + 12), 8) << c.script;  // the field, 8n + 8 wide
    EXPECT_EQ(At(kFx + 33, kFy + 12), kPaper) << c.script;
  }
}

// The find dialog of the topic lists at (100, 100), 24 characters wide.
constexpr int kFindX = 100, kFindY = 100;

TEST_F(TextDialogs, FindDialogReturnsTheTextTypedOrTheStartOnEsc) {
  // The limit has no minimum of 14 here: with n = 5, eight typed letters give "abcde". Alt+Z,
  // Ctrl+Z and "1" (44, 26 and 49) become "źŻń", which upper-casing leaves as they are. Ctrl+O
  // does not accept as it does in the search dialog but is entered as the character 15.
  const SearchCase cases[] = {
      {"type bor\nkey Enter", 24, 1, "", "BOR"},
      {"type bor\nkey Enter", 24, 0, "", "bor"},
      {"key Alt+Z\nkey Ctrl+Z\nkey 1\nkey Enter", 24, 1, "", Mz("źŻń"_mz)},
      {"type abcdefgh\nkey Enter", 5, 0, "", "abcde"},
      {"key Enter", 5, 0, "abcdefgh", "abcde"},
      {"type xyz\nkey Esc", 5, 1, "wodorotlenek", "wodorotlenek"},
      {"key Ctrl+O\nkey Enter", 5, 0, "", "\x0f"},
  };
  for (const SearchCase& c : cases) {
    Restart();
    Play(c.script);
    EXPECT_EQ(Returned([&] { return FindDialog(kFindX, kFindY, c.n, 0, c.upper, "", ShortText(c.start)); }),
              c.returned)
        << c.script;
  }
}

TEST_F(TextDialogs, FindDialogShowsItsLabelAndTheCaretAfterTheText) {
  struct Case {
    ShortText label;
    std::string shown;
  };
  // An empty label is replaced by the dialog's own "Text to find"; a label that is given is drawn
  // unchanged.
  const Case cases[] = {{"", "Text to find"}, {"Znajdź"_mz, Mz("Znajdź"_mz)}};
  for (const Case& c : cases) {
    Restart();
    Play("type ab");
    Returned([&] { return FindDialog(kFindX, kFindY, 24, 0, 1, c.label, ""); });
    EXPECT_EQ(LastTextAt(kFindX + 7 + 9, kFindY + 8 - 3), c.shown);
    EXPECT_EQ(LastTextAt(kFindX + 17, kFindY + 21), "ab");
    // Two characters put the caret 16 pixels past the text's start at x 117, in columns 133 and
    // 134.
    EXPECT_EQ(ColumnsIn(0, kFindX + 15, kFindX + 15 + 8 * 24 + 8, kFindY + 18), CaretAt(kFindX + 17, 16));
  }
}

TEST_F(TextDialogs, CaretShowsFromNineTenthsToFourTenthsOfEachSecond) {
  // The clock starts at 09:00:00.00; the caret is drawn when the dialog
  // opens and then follows the tenth character of the clock text, which in
  // the first tenth of a second is the single digit of the hundredths.
  struct Case {
    int wait_ms;
    bool shown;
  };
  // A "4" in the tenth place hides the caret, a "9" shows it, and other digits leave it as it was.
  // At 45 ms the text ends in ".4", so it goes; at 95 ms ".9" brings it back, and it lasts through
  // 300 and 399 (".30", ".39"). It is hidden at 450, still hidden at 880 and back at 950.
  const Case cases[] = {{30, true},   {45, false}, {95, true},   {300, true},   {399, true}, {450, false},
                        {880, false}, {950, true}, {1390, true}, {1450, false}, {1950, true}};
  for (const Case& c : cases) {
    // The clock starts on the full second here, not 100 ms later as by default, so that the first
    // tenth of a second is covered too.
    Restart({true, kNineOClockMs});
    Play("wait " + std::to_string(c.wait_ms));
    Returned([] { return FindDialog(kFindX, kFindY, 24, 0, 1, "", ""); });
    EXPECT_EQ(ColumnsIn(0, kFindX + 15, kFindX + 15 + 8 * 24 + 8, kFindY + 18),
              c.shown ? CaretAt(kFindX + 17, 0) : std::set<int>{})
        << c.wait_ms;
  }
}

TEST_F(TextDialogs, RandomBelowReseedsFromTheClockOnEveryCall) {
  // The starts are midnight, a time within the day and 10 ms before the next midnight.
  for (const std::uint32_t start : {0u, kNineOClockMs + 123u, 86'399'990u}) {
    Restart({true, start});
    // The virtual clock stands still between these calls, so a seed taken from it is the same each
    // time. Without reseeding, the second call would go on from wherever Random(77) had left the
    // generator.
    const int first = RandomBelow(1000);
    platform::Random(77);  // whatever the generator did meanwhile
    EXPECT_EQ(RandomBelow(1000), first) << start;
    EXPECT_EQ(RandomText(1000).String(), std::to_string(first)) << start;
  }
}

TEST_F(TextDialogs, RandomBelowGivesEveryNumberFromZeroToNMinusOne) {
  std::set<int> seen;
  for (std::uint32_t tick = 0; tick < 200; ++tick) {
    // Each round starts the clock 10 ms later, giving 200 different times over two seconds, and so
    // different seeds. As the times are fixed, the numbers drawn are the same on every run.
    Restart({true, kNineOClockMs + 10u * tick});
    const int r = RandomBelow(4);
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 4);
    seen.insert(r);
    // With n = 1 the range holds only 0, whatever the seed.
    EXPECT_EQ(RandomBelow(1), 0);
  }
  // The range checks above rule out anything beyond 0 to 3; the set shows that none of the four is
  // missed.
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace dialog_test
