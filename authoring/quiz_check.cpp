// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/quiz_check.h"

#include <algorithm>
#include <string>
#include <vector>

#include "authoring/encoding_check.h"
#include "authoring/line_passes.h"
#include "platform/text/utf8.h"
#include "quiz/quiz_file.h"

namespace {

constexpr std::size_t kShownName = 44;
constexpr std::size_t kTypedFormula = 19;
constexpr std::string_view kHeaderKeys[] = {"Pyt:", "Odp:"};
// A header's value has two digits, so the records that count are 0 to 99.
constexpr int kRecordNumbers = 100;

std::string Quoted(std::string_view text) { return "\"" + mazovia::ToUtf8(text) + "\""; }

// A header as the quiz's lookup finds it, its key's letters without case:
// the first line before the first empty one that begins with the key; or
// else the first after it. 0-based lines, -1 for none.
struct HeaderPlace {
  int found = -1;
  ShortText line;  // the found line
  int hidden = -1;
};

// A record as the quiz's lookup finds it: the first line before the first
// empty one that begins with its number, and the lines that follow the
// found line when it is the number alone.
struct RecordPlace {
  int found = -1;
  bool found_alone = false;
  int own = -1;         // the first line before the first empty one that is the number alone
  int hidden = -1;      // or else the first after it
  int lines_after = 0;  // read after the found line, up to three: name, formula, third line
  std::size_t name_size = 0;
  std::size_t formula_size = 0;
};

// What the first reading of the file learns.
struct Survey {
  int first_empty = -1;
  int last_text = -1;  // the last line that is not empty
  bool control_bytes = false;
  HeaderPlace headers[std::size(kHeaderKeys)];
  RecordPlace records[kRecordNumbers];
  std::vector<int> reading_after;  // the records whose lines after the found one are being read
  EncodingSurvey encoding;
};

void NoteHeaders(Survey& survey, int index, std::string_view line, bool scanned) {
  for (std::size_t h = 0; h < std::size(kHeaderKeys); ++h) {
    HeaderPlace& header = survey.headers[h];
    if (!StartsWithIgnoringCase(line, kHeaderKeys[h])) continue;
    if (scanned && header.found < 0) {
      header.found = index;
      header.line = line;
    } else if (!scanned && header.hidden < 0) {
      header.hidden = index;
    }
  }
}

void NoteRecordLinesAfter(Survey& survey, std::string_view line) {
  std::erase_if(survey.reading_after, [&](int number) {
    RecordPlace& record = survey.records[number];
    ++record.lines_after;
    if (record.lines_after == 1) record.name_size = line.size();
    if (record.lines_after == 2) record.formula_size = line.size();
    return record.lines_after == 3;
  });
}

// A line that begins with the digits of the number.
void NoteRecord(Survey& survey, int number, int index, std::string_view line, bool scanned) {
  RecordPlace& record = survey.records[number];
  const bool alone = line.size() == (number < 10 ? 1u : 2u);
  if (scanned) {
    if (record.found < 0) {
      record.found = index;
      record.found_alone = alone;
      if (alone) survey.reading_after.push_back(number);
    }
    if (alone && record.own < 0) record.own = index;
  } else if (alone && record.hidden < 0) {
    record.hidden = index;
  }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The record numbers a line begins with: its first digit, and its first
// two unless the first is 0 (numbers are written without leading zeros).
void NoteRecords(Survey& survey, int index, std::string_view line, bool scanned) {
  NoteRecordLinesAfter(survey, line);
  if (line.empty() || !IsDigit(line[0])) return;
  const int first = line[0] - '0';
  NoteRecord(survey, first, index, line, scanned);
  if (first != 0 && line.size() > 1 && IsDigit(line[1]))
    NoteRecord(survey, first * 10 + (line[1] - '0'), index, line, scanned);
}

Survey SurveyFile(std::string_view dos_name) {
  Survey survey;
  survey.encoding.encoding = ForEachLine(dos_name, [&](int index, std::string_view line) {
    NoteForeignLetters(survey.encoding, index, line);
    if (line.empty() && survey.first_empty < 0) survey.first_empty = index;
    if (!line.empty()) survey.last_text = index;
    survey.control_bytes = survey.control_bytes || HasControlBytes(line);
    const bool scanned = survey.first_empty < 0;
    NoteHeaders(survey, index, line, scanned);
    NoteRecords(survey, index, line, scanned);
  });
  return survey;
}

// A header's value, 0 when it is missing or unusable.
int CheckHeader(const HeaderPlace& header, std::string_view key, std::vector<Finding>& findings) {
  const std::string name = "nagłówek " + std::string(key);
  if (header.found < 0) {
    if (header.hidden >= 0)
      findings.push_back({header.hidden + 1, name + " stoi za pustą linią i program go nie znajdzie"});
    else
      findings.push_back({0, "brak nagłówka " + std::string(key)});
    return 0;
  }
  const ShortText& line = header.line;
  const ShortText columns = line.View().substr(std::min<std::size_t>(4, line.Size()), 2);
  const int value = HeaderValue(columns);
  std::string written(line.View().substr(std::min(key.size(), line.View().size())));
  written.erase(0, written.find_first_not_of(' '));
  if (value == 0)
    findings.push_back({header.found + 1, name + ": w kolumnach 5-6 nie ma liczby od 1 do 99 " + Quoted(columns)});
  else if (written != std::to_string(value))
    findings.push_back({header.found + 1, name + " daje " + std::to_string(value) +
                                              " (program czyta tylko kolumny 5-6), a zapisano " + Quoted(written)});
  return value;
}

void CheckRecord(const RecordPlace& record, int number, std::vector<Finding>& findings) {
  const std::string key = std::to_string(number);
  const std::string name = "rekord " + key;
  const int at = record.found;
  if (at < 0 || !record.found_alone) {
    if (at >= 0)
      findings.push_back(
          {at + 1, name + ": program znajdzie tę linię, bo zaczyna się od " + key +
                       (record.own >= 0 ? "; rekord w linii " + std::to_string(record.own + 1) + " musi stać wyżej"
                                        : ", a rekordu " + key + " nie ma")});
    else if (record.hidden >= 0)
      findings.push_back({record.hidden + 1, name + " stoi za pustą linią i program go nie znajdzie"});
    else
      findings.push_back({0, "brak rekordu " + key});
    return;
  }
  if (record.lines_after < 3) {
    findings.push_back({at + 1, name + " nie ma trzech linii: nazwy, wzoru i linii trzeciej"});
    return;
  }
  if (record.name_size > kShownName)
    findings.push_back({at + 2, "nazwa ma " + std::to_string(record.name_size) + " znaków; program pokaże " +
                                    std::to_string(kShownName)});
  if (record.formula_size == 0) findings.push_back({at + 3, "pusty wzór: na to pytanie nie da się odpowiedzieć"});
  if (record.formula_size > kTypedFormula)
    findings.push_back({at + 3, "wzór ma " + std::to_string(record.formula_size) + " znaków; wpisać można najwyżej " +
                                    std::to_string(kTypedFormula) + ", więc odpowiedź nigdy nie będzie dobra"});
}

// The findings of the headers and the records, sorted by line.
std::vector<Finding> HeaderAndRecordFindings(const Survey& survey) {
  std::vector<Finding> findings;
  const int questions = CheckHeader(survey.headers[0], kHeaderKeys[0], findings);
  const int length = CheckHeader(survey.headers[1], kHeaderKeys[1], findings);
  if (questions > 0 || length > 0)
    for (int number = 0; number <= std::max(length, questions - 1); ++number)
      CheckRecord(survey.records[number], number, findings);
  SortByLine(findings);
  return findings;
}

}  // namespace

platform::TextEncoding CheckQuizFile(std::string_view dos_name, const FindingSink& report) {
  const Survey survey = SurveyFile(dos_name);
  // An empty line with text after it hides that text from every lookup.
  const bool hiding_empty_lines = survey.first_empty >= 0 && survey.first_empty < survey.last_text;
  const auto line_findings = [&](int index, std::string_view line) {
    if (line.empty() && index < survey.last_text)
      report({index + 1, "pusta linia: program nie znajdzie niczego, co stoi za nią"});
    FindControlBytes(index + 1, line, report);
  };
  std::vector<Finding> known = HeaderAndRecordFindings(survey);
  AddEncodingFindings(survey.encoding, known);
  SortByLine(known);
  ReportInLineOrder(dos_name, known, survey.control_bytes || hiding_empty_lines, line_findings, report);
  return survey.encoding.encoding;
}
