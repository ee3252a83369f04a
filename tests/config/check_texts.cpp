/*
 * Checks the texts in all five languages and the ids that the code asks for directly. CheckTexts
 * first walks each row, where CheckLanguages holds the translations to the placeholders of the
 * English. It then goes through two fixed lists, one for plain texts and one for texts that take
 * an argument.
 */
#include "config/table_check.h"

namespace test {
namespace {

// The texts that the code asks for by id.
const std::vector<int> kPlainTexts = {
    2024,  2025,  2032,  2033,  2041,  2042,  2043,  2059,  2060,  2064,  2067,  2068,  2069,
    2070,  2072,  2074,  2075,  2076,  2077,  2080,  2081,  2082,  2083,  2084,  2085,  2086,
    2087,  2088,  2089,  2090,  2091,  2092,  2093,  2094,  2117,  2118,  2119,  10004, 40012,
    40013, 40014, 40023, 40024, 40025, 40034, 40055, 40056, 40057, 40068, 40069, 40070, 40072,
    40074, 40094, 40095, 40097, 40101, 40102, 45206, 45312, 59020, 59021, 59022};
const std::vector<int> kTextsWithArgument = {2034, 2035,  2040,  2062,  2063,  2065,  2071,  2073,  2078,
                                             2079, 40022, 40035, 40049, 40091, 40092, 45302, 45303, 59023};

void CheckLanguages(const cfg::local::Language& text, const RowCheck& row) {
  const std::pair<const char*, const std::string&> columns[] = {
      {"En", text.En}, {"Cn", text.Cn}, {"Tw", text.Tw}, {"Kr", text.Kr}, {"Vn", text.Vn}};
  for (const auto& [key, wording] : columns) {
    row.NotEmpty(key, wording);
    // The English is compared with itself too, which passes and keeps the loop uniform.
    row.Require(Placeholders(wording) == Placeholders(text.En), key,
                "must have the placeholders of the English");
  }
}

}  // namespace

void CheckTexts(TableCheck& check) {
  const auto& texts = check.tables.TbLanguage;
  check.EachRow(texts, CheckLanguages);
  for (const int id : kPlainTexts) check.Whole(texts).Text("ID", id);
  for (const int id : kTextsWithArgument) {
    // A missing row gives null here, and the placeholder test is skipped.
    if (const auto* text = check.Whole(texts).Names("ID", id, texts)) {
      // Looking at the English is enough, since CheckLanguages ties the other columns to it.
      check.At(texts, id).Require(Placeholders(text->En) == std::vector{0}, "En",
                                  "must hold {0} and no other placeholder");
    }
  }
}

}  // namespace test
