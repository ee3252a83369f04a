#include <algorithm>

#include "config/language_tables.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/paragraph.h"
#include "engine/text/utf8.h"
#include "shell/res_manager.h"
#include "shell/table_manager.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

using engine::Paragraph;

std::string Utf8(std::u32string_view text) {
  std::string bytes;
  for (const char32_t code : text) {
    if (code < 0x80) {
      bytes += static_cast<char>(code);
    } else if (code < 0x800) {
      bytes += {static_cast<char>(0xC0 | code >> 6), static_cast<char>(0x80 | (code & 0x3F))};
    } else {
      bytes += {static_cast<char>(0xE0 | code >> 12), static_cast<char>(0x80 | (code >> 6 & 0x3F)),
                static_cast<char>(0x80 | (code & 0x3F))};
    }
  }
  return bytes;
}

// Every text of the game in all five languages, set as the screens set them, at the widths of a narrow label,
// a card and a popup.
class LineBreaks : public test::EngineTest {
 protected:
  using Language = std::string cfg::local::Language::*;
  static constexpr Language kEn = &cfg::local::Language::En;
  static constexpr Language kCn = &cfg::local::Language::Cn;
  static constexpr Language kTw = &cfg::local::Language::Tw;
  static constexpr Language kKr = &cfg::local::Language::Kr;
  static constexpr Language kVn = &cfg::local::Language::Vn;
  static constexpr float kWidths[] = {4.5f, 7, 10, 14};

  LineBreaks() {
    TableManager::CreateInstance();
    Modules().Create<ResManager>();
    TableManager::Ins().InitTables();
  }

  static std::vector<std::string> Paragraphs(const cfg::local::Language& row) {
    std::vector<std::string> found;
    for (const std::string* text : {&row.En, &row.Cn, &row.Tw, &row.Kr, &row.Vn}) {
      std::string_view rest = *text;
      for (size_t at; (at = rest.find("\\n")) != rest.npos; rest.remove_prefix(at + 2))
        found.emplace_back(rest.substr(0, at));
      found.emplace_back(rest);
    }
    return found;
  }

  static std::u32string Characters(const Paragraph& paragraph, const Paragraph::Line& line) {
    std::u32string characters;
    for (size_t i = line.first; i < line.end; ++i) characters += paragraph.Letters()[i].code;
    return characters;
  }

  static std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += engine::TakeCharacter(text);
    return characters;
  }

  static engine::TextStyle Style() { return {.font = engine::Font::Default()}; }
  void LeaveNoWordAlone(const char* font);
};

bool IsHan(char32_t code) { return code >= 0x4E00 && code <= 0x9FFF; }
bool IsDigit(char32_t code) { return code >= '0' && code <= '9'; }

TEST_F(LineBreaks, KeepPunctuationNumbersAndNamesWhereTheyBelong) {
  // The currencies' names, which the texts quote again and again.
  std::vector<std::u32string> names;
  for (const int id : {4001, 4002, 4003, 4005}) {
    const auto& row = AllTabs().TbLanguage.Get(id);
    names.push_back(Decode(row.Cn));
    names.push_back(Decode(row.Tw));
  }
  const std::u32string closing = U"，。、！？：；）」』…%,.!?:;)";
  // No line ends on an opening mark, nor on "every" or "the nth", which belong to what follows them.
  const std::u32string opening = U"（「『“(每第";
  for (const auto& row : AllTabs().TbLanguage.DataList) {
    for (const std::string& text : Paragraphs(row)) {
      const Paragraph paragraph(text, Style());
      for (const float width : kWidths) {
        const Paragraph::Block block = paragraph.Break(width);
        // A word too long for the line has to break somewhere, and then the text shrinks.
        if (block.brokeWord) continue;
        const std::vector<Paragraph::Line>& lines = block.lines;
        const auto where = [&] { return fmt::format("\"{}\" at width {}", text, width); };
        for (size_t i = 0; i < lines.size(); ++i) {
          const std::u32string shown = Characters(paragraph, lines[i]);
          if (shown.empty()) continue;
          EXPECT_EQ(i > 0 && closing.find(shown.front()) != closing.npos, false) << where() << " line " << i;
          EXPECT_EQ(i + 1 < lines.size() && opening.find(shown.back()) != opening.npos, false)
              << where() << " line " << i;
          if (i + 1 == lines.size()) continue;
          const std::u32string next = Characters(paragraph, lines[i + 1]);
          if (next.empty()) continue;
          EXPECT_FALSE(IsDigit(shown.back()) && IsHan(next.front()))
              << where() << " parts a number from its unit";
          for (const std::u32string& name : names) {
            for (size_t cut = 1; cut < name.size(); ++cut) {
              EXPECT_FALSE(shown.ends_with(name.substr(0, cut)) && next.starts_with(name.substr(cut)))
                  << where() << " splits a name";
            }
          }
        }
      }
    }
  }
}

// Words and phrases that no entry of the texts spells on its own, which lines once split: the weapons of the
// guide's last words before the first fight and other everyday words of the guide, "new" and "to" parted from
// what they lead to, and a Korean number or "new" parted from what it counts. A line broken at a space drops
// it, so a phrase is sought without its spaces across the break.
TEST_F(LineBreaks, KeepEverydayWordsWhole) {
  struct Case {
    int id;
    Language language;
    const char32_t* word;
  };
  for (const Case& c :
       {Case{2094, kTw, U"武器"}, Case{2094, kCn, U"武器"}, Case{40023, kCn, U"新栏位"},
        Case{40023, kTw, U"新欄位"}, Case{40023, kCn, U"新装备"}, Case{2093, kCn, U"来刷新"},
        Case{2093, kTw, U"來刷新"}, Case{40094, kCn, U"来扩建"}, Case{110001, kKr, U"한 웨이브에서"},
        Case{110301, kKr, U"세 발마다"}, Case{40023, kKr, U"새 칸이"}, Case{54041, kKr, U"달릴 수"},
        Case{45206, kCn, U"下一步"}, Case{2091, kCn, U"更多"}, Case{2090, kCn, U"拖到"},
        Case{56511, kTw, U"兩次"}}) {
    const std::string& text = AllTabs().TbLanguage.Get(c.id).*c.language;
    std::u32string word = c.word;
    ASSERT_NE(Decode(text).find(word), std::u32string::npos) << text;
    std::erase(word, U' ');
    const Paragraph paragraph(text, Style());
    for (float width = 4; width <= 24; width += 0.25f) {
      const std::vector<Paragraph::Line>& lines = paragraph.Break(width).lines;
      for (size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::u32string joined = Characters(paragraph, lines[i]) + Characters(paragraph, lines[i + 1]);
        const size_t at = lines[i].end - lines[i].first;
        const size_t found = joined.find(word, at >= word.size() ? at - word.size() + 1 : 0);
        EXPECT_FALSE(found != joined.npos && found < at && found + word.size() > at)
            << "\"" << text << "\" at width " << width << " splits a word";
      }
    }
  }
}

// Settings that the costs of the breaks mend, each with the number of lines of before: a break now falls at a
// pause or between phrases rather than inside one, and not after a word that leans on the next, such as 也,
// "It", 더 or a Korean number, nor inside a name, nor between a word and the number that completes it, as
// 射击 and 5发 in 每射击5发 on the skill card. A number's percent sign is no pause, or the break kept from
// before 30% would move to before the 的 after it.
TEST_F(LineBreaks, BreakWhereAReaderPauses) {
  struct Case {
    int id;
    Language language;
    float width;
    const char32_t* lines;
  };
  for (const Case& c : {
           Case{45206, kCn, 7, U"主线任务会指引|下一步，奖励|也很丰厚。|点这里看看。"},
           Case{54041, kCn, 7, U"怪物一波|接一波，|你能开多远？"},
           Case{40068, kCn, 6, U"零件够|升级了，|点这里看看。"},
           Case{2090, kCn, 4.5f, U"把装备|都拖到|战车的|货架上。"},
           Case{45206, kTw, 7, U"主線任務會指引|下一步，獎勵|也很豐厚。|點這裡看看。"},
           Case{54041, kTw, 7, U"怪物一波|接一波，|你能開多遠？"},
           Case{40068, kTw, 6, U"零件夠|升級了，|點這裡看看。"},
           Case{110001, kCn, 8, U"本波每射击5发|攻击+5%，|最多50%"},
           Case{110001, kTw, 8, U"本波每射擊5發|攻擊+5%，|最多50%"},
           Case{40097, kCn, 7, U"高级刷新|必出2级装备，|试试看！"},
           Case{111103, kCn, 9, U"紧急抢修：生命|低于15%时，|备用油桶回复|翻倍4秒，每波一次"},
           Case{200601, kCn, 7.5f, U"每波结束后|获得剩余金币|30%的利息，|最多100金币"},
           Case{40070, kEn, 8, U"Tap Upgrade.|It stays stronger|in every battle."},
           Case{10202, kEn, 10, U"Roasts everything|in a short cone.|Best at the front."},
           Case{45206, kEn, 4.5f, U"Main|tasks|show|what to|do next,|and pay|well.|Tap here."},
           Case{40094, kKr, 10, U"짐칸이 거의 찼어요.|더 넓혀 볼까요?"},
           Case{2094, kKr, 6, U"준비 끝!|전투 버튼을|누르세요.|무기는 알아서|발사돼요."},
           Case{40068, kKr, 8, U"강화할 부품이|모였어요.|여기를 누르세요."},
           Case{2092, kKr, 7, U"같은 장비 위로|끌어다 놓으면|더 강한 장비로|합쳐져요."},
           Case{2091, kVn, 10, U"Nhấn Làm mới để|có thêm trang bị.|Lần đầu miễn phí!"},
           Case{2088, kVn, 6, U"Vẫn còn|ô trống.|Hãy lắp đủ|trước khi|lên đường!"},
       }) {
    const std::string& text = AllTabs().TbLanguage.Get(c.id).*c.language;
    const Paragraph paragraph(text, Style());
    std::u32string shown;
    for (const Paragraph::Line& line : paragraph.Break(c.width).lines)
      shown += (shown.empty() ? U"" : U"|") + Characters(paragraph, line);
    EXPECT_TRUE(shown == c.lines) << "\"" << text << "\" at width " << c.width << " reads " << Utf8(shown);
  }
}

// 也 leans on what it qualifies: no line ends on it where it would fit at the start of the next.
TEST_F(LineBreaks, KeepAnAdverbWithWhatItQualifies) {
  for (const Language language : {kCn, kTw}) {
    const std::string& text = AllTabs().TbLanguage.Get(45206).*language;
    const Paragraph paragraph(text, Style());
    for (float width = 4; width <= 24; width += 0.25f) {
      const std::vector<Paragraph::Line>& lines = paragraph.Break(width).lines;
      for (size_t i = 0; i + 1 < lines.size(); ++i) {
        const Paragraph::Letter& last = paragraph.Letters()[lines[i].end - 1];
        if (last.code != U'也') continue;
        EXPECT_GT(lines[i + 1].width + last.glyph->advance, width)
            << "\"" << text << "\" at width " << width << " ends a line on 也";
      }
    }
  }
}

// The last line is bare when it holds a single word: one without a space inside in a spaced script. Chinese,
// whose words are mostly two characters, the test cannot read word by word: there a line of no more than two
// characters, counting a number or a Latin word as one, is bare.
bool IsBare(std::u32string_view line) {
  const std::u32string_view punctuation = U"，。、！？：；（）「」『』…%,.!?:;()";
  int characters = 0;
  bool han = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char32_t code = line[i];
    if (code == U' ' || punctuation.find(code) != punctuation.npos) continue;
    han = han || IsHan(code);
    const bool joinsLast = i > 0 && !IsHan(code) && !IsHan(line[i - 1]) && line[i - 1] != U' ' &&
                           punctuation.find(line[i - 1]) == punctuation.npos;
    characters += !joinsLast;
  }
  if (han) return characters <= 2;
  return line.find(U' ') == line.npos;
}

// A bare last line is a fault wherever a narrower setting of the paragraph would keep its number of lines and
// give that word company. Every width of box that the windows give running text is tried.
void LineBreaks::LeaveNoWordAlone(const char* font) {
  const engine::TextStyle style{.font = engine::Font::Load(font)};
  int balanced = 0;
  for (const auto& row : AllTabs().TbLanguage.DataList) {
    for (const std::string& text : Paragraphs(row)) {
      const Paragraph paragraph(text, style);
      for (float width = 4; width <= 24; width += 0.5f) {
        const Paragraph::Block block = paragraph.Break(width);
        if (block.brokeWord || block.lines.size() < 2) continue;
        if (!IsBare(Characters(paragraph, block.lines.back()))) {
          balanced += block.size.x < width - 0.5f;
          continue;
        }
        for (float narrower = width; narrower > width / 2; narrower -= width / 100) {
          const Paragraph::Block other = paragraph.Break(narrower);
          if (!other.brokeWord && other.lines.size() == block.lines.size() &&
              !IsBare(Characters(paragraph, other.lines.back()))) {
            ADD_FAILURE() << "\"" << text << "\" in " << font << " at width " << width
                          << " leaves a bare last line that width " << narrower << " would not";
            break;
          }
        }
      }
    }
  }
  EXPECT_GT(balanced, 0);
}

// The glyphs of all five languages in both faces would overfill one atlas, which a game showing one language
// never does: each font has a test of its own.
TEST_F(LineBreaks, LeaveNoWordAloneInHeadingType) { LeaveNoWordAlone("Fonts/Default"); }
TEST_F(LineBreaks, LeaveNoWordAloneInBodyType) { LeaveNoWordAlone("Fonts/Body"); }

}  // namespace
}  // namespace tarnwick
