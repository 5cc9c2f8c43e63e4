// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference/topic_lists.h"

#include <array>

#include "platform/text/mazovia.h"
#include "platform/text/text_page.h"
#include "reference/text_viewer.h"
#include "reference/topic_browser.h"

namespace {

// The program's own order: "Lorens" stands before "Lit", "Polon" before
// "Platyna".
constexpr std::array<std::string_view, 110> kElementItems = {
    "Aktyn", "Ameryk", "Antymon", "Argon", "Arsen", "Astat", "Azot", "Bar", "Berkel", "Beryl",
    "Bizmut", "Bor", "Brom", "Cer", "Cez", "Chlor", "Chrom", "Cyna", "Cynk", "Cyrkon",
    "Dysproz", "Einstein", "Erb", "Europ", "Ferm", "Fluor", "Fosfor", "Frans", "Gadolin", "Gal",
    "German", "Glin", "Hafn", "Hel", "Holm", "Ind", "Iryd", "Iterb", "Itr", "Jod",
    "Kadm", "Kaliforn", "Kiur", "Kobalt", "Krypton", "Krzem", "Ksenon", "Lantan", "Lorens", "Lit",
    "Lutet", "Magnez", "Mangan", "Mendelew", "Miedź"_mz, "Molibden", "Neodym", "Neon", "Neptun", "Nikiel",
    "Niob", "Nobel", "Ołów"_mz, "Osm", "Pallad", "Polon", "Platyna", "Pluton", "Potas", "Prazeodym",
    "Promet", "Protaktyn", "Rad", "Radon", "Ren", "Rod", "Rtęć"_mz, "Rubid", "Ruten", "Samar",
    "Selen", "Siarka", "Skand", "Sód"_mz, "Srebro", "Stront", "Tal", "Tantal", "Technet", "Tellur",
    "Terb", "Tlen", "Tor", "Tul", "Tytan", "Uran", "Unnilquadium", "Unnilpentium", "Unnilhexium",
    "Unnilseptium", "Unniloctium", "Unnilenium", "Ununnilium", "Wanad", "Wapń"_mz, "Węgiel"_mz, "Wodór"_mz,
    "Wolfram", "Złoto"_mz, "Żelazo"_mz,
};

// Four names keep the grave accent (`) as their apostrophe.
constexpr std::array<std::string_view, 26> kDefinitionItems = {
    "Definicja Arrheniusa",
    "Definicja Bronsteda i Lowry'ego",
    "Definicja Lewisa",
    "Prawo Amontona",
    "Prawo Avogadra",
    "Prawo Boyle`a-Mariotte`a",
    "Prawo Charlesa i Gay-Lussaca",
    "Reguła Cailleteta i Mathiasa"_mz,
    "Prawo Daltona",
    "Reguła dubletu"_mz,
    "Prawo Faradaya",
    "Prawo Faradaya II",
    "Prawo Henry`ego",
    "Prawo Hessa",
    "Reguła Hunda"_mz,
    "Prawo Kirchhoffa",
    "Prawo Lavoisiera-Laplace`a",
    "Reguła Le Chateliera"_mz,
    "Prawo okresowości"_mz,
    "Prawo oktaw",
    "Reguła oktetu"_mz,
    "Zakaz Pauliego",
    "Reguła Troutona"_mz,
    "Pierwsza zasada termodynamiki",
    "Reguła van`t Hoffa"_mz,
    "Równanie stanu Clapeyrona"_mz,
};

// "Masa atomowa" stands twice, as items 41 and 49.
constexpr std::array<std::string_view, 101> kGlossaryItems = {
    "Alkohol", "Anion", "Anoda", "Atom", "Barwniki", "Białka"_mz, "Brąz"_mz, "Brud", "Cząsteczka"_mz,
    "Ciała hydrofilowe"_mz, "Ciała hydrofobowe"_mz, "Duraluminium", "Dysocjacja", "Elektroda", "Elektrolit",
    "Elektroliza", "Elektron", "Elektrony sparowane", "Energia aktywacji", "Emulsja", "Eutektyk",
    "Gliceryna", "Glina", "Glinokrzemiany", "Izotop", "Jednostki podstawowe", "Jon", "Katalizator",
    "Kation", "Katoda", "Klej", "Koks", "Korozja", "Koloidy", "Kreda", "Krystalizacja", "Krzemiany",
    "Kwasy", "Liczba atomowa", "Liczba masowa", "Masa atomowa", "Margaryna", "Marmur", "Minerały"_mz, "Mol",
    "Molekuła"_mz, "Mosiądz"_mz, "Mydło"_mz, "Masa atomowa", "Neuron", "Odczyn", "Osad", "Pierwiastek",
    "Poliamidy", "Powietrze", "Produkt", "Proton", "Reakcje", "Redukcja", "Reduktor", "Rodnik",
    "Ropa naftowa", "Rozkład"_mz, "Rozpuszczalnik", "Rozpuszczalność"_mz, "Roztwór"_mz, "Równanie chemiczne"_mz,
    "Soda", "Stal", "Stężenie roztworu"_mz, "Stopy", "Substrat", "Synteza", "Sieć krystaliczna"_mz, "Skrobia",
    "Sorpcja", "Sole", "Spalanie", "Środki powierzchniowoczynne"_mz, "Temperatura krzepnięcia"_mz,
    "Temperatura topnienia", "Temperatura wrzenia", "Temperatura zapłonu"_mz, "Tlenki", "Tłuszcze"_mz,
    "Utleniacz", "Utlenianie", "Układ koloidalny"_mz, "Układ okresowy pierwiastków"_mz, "Wapienie",
    "Wartościowość pierwiastka"_mz, "Węglowodory"_mz, "Wiązania"_mz, "Włókna"_mz, "Wzór chemiczny"_mz,
    "Wzór strukturalny"_mz, "Wzór sumaryczny"_mz, "Zasady", "Związki chemiczne"_mz, "Zole", "Żele"_mz,
};

// Builds the list, lets the user choose, and shows the chosen item's text.
void ShowTopicList(std::span<const std::string_view> items, const ShortText& title, const ShortText& kind) {
  // The empty text empties TextPage and starts the list afresh. Without it the new items would
  // follow whatever list was built before, and the item numbers would no longer match this span.
  AddTopicItem("");
  // Items go in one by one in span order, so item k of the window is items[k - 1]. The longest
  // list has 110 items and fits the 111 lines AddTopicItem accepts; a list grown past that would
  // lose its tail without a message.
  for (const std::string_view item : items) AddTopicItem(item);
  // Runs until the user chooses or closes the window. The result counts from 1, not 0: choosing
  // "Ameryk" in the element list returns 2.
  const std::int16_t chosen = BrowseTopics(166, 183, 0, title, "Znajdź"_mz);
  // Closing without a choice has to leave here, before the subtraction below would turn -1 into
  // line -2. TextPage still holds the list's items then.
  if (chosen == -1) return;
  // The viewer loads the topic into TextPage, where the item stands.
  const ShortText topic = text_page.Line(chosen - 1);
  // Only the item's text and the kind are passed on, not its number, so the text shown in the list
  // is also the key that is looked up. Respelling an item therefore changes which topic it asks
  // for.
  QuickInfo(kind, topic);
}

}  // namespace

// The three spans view constant arrays that last as long as the program, so a caller may keep them
// without copying. They don't depend on TextPage and can be read whether or not a list window has
// been opened.
std::span<const std::string_view> ElementListItems() { return kElementItems; }
// A caller that needs distinct keys must drop the repeated "Masa atomowa" itself, as
// ProgramTopicKeys does.
std::span<const std::string_view> GlossaryItems() { return kGlossaryItems; }
// The mixed apostrophes are part of the keys: "Prawo Henry`ego" and "Definicja Bronsteda i
// Lowry'ego" must keep their different marks to stay the same topics.
std::span<const std::string_view> DefinitionItems() { return kDefinitionItems; }

// The kind tells QuickInfo how to take the topic, and each list has its own. Elements chosen here
// go out under "5", while a click on an element's cell in the table sends "4".
void ShowElementList() { ShowTopicList(kElementItems, "Pierwiastki alfabetycznie", "5"); }
void ShowDefinitionList() { ShowTopicList(kDefinitionItems, "Prawa i definicje", "7"); }
// Either "Masa atomowa" row opens the same topic, since both give the same text and kind. The find
// dialog reaches item 41, the first that matches.
void ShowGlossaryList() { ShowTopicList(kGlossaryItems, "Słowniczek chemiczny"_mz, "6"); }
