/*
 * Turns UTF-8 text with style tags into runs of one style each, in three passes. Tokenize cuts the
 * decoded text into plain pieces and tags, MatchTags decides which tags have a partner, and
 * ParseRichText walks the tokens with a stack of styles. Tokens hold positions in the decoded
 * text, so a tag without a partner is copied back exactly as it was written.
 */
#include "engine/render/RichText.h"

#include <charconv>
#include <cmath>

#include "engine/render/HtmlColor.h"
#include "engine/render/Utf8.h"

namespace {

enum class TagKind { Color, Size, Bold, Italic };

// The ranges of successive tokens adjoin, so together they cover the whole text without gap or
// overlap.
struct Token {
  enum class Type { Text, Open, Close } type = Type::Text;
  size_t begin = 0, end = 0;  // source range in code points
  TagKind tag = TagKind::Color;
  Color color;
  float size = 0;
  bool literal = true;  // text, or a tag left unmatched
};

constexpr size_t kLongestTag = 64;
constexpr float kLargestSize = 1000;

std::optional<TagKind> TagNamed(std::string_view name) {
  if (name == "color") return TagKind::Color;
  if (name == "size") return TagKind::Size;
  if (name == "b") return TagKind::Bold;
  if (name == "i") return TagKind::Italic;
  return std::nullopt;
}

std::string_view Unquote(std::string_view value) {
  // Both ends must carry the same quote mark, and the length test keeps a single quote from
  // matching itself.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

std::optional<float> ParseSize(std::string_view text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must use up the whole value: "12.5" passes, "12px" does not.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // from_chars also reads "inf" and "nan", and a NaN would slip through both comparisons.
  if (!std::isfinite(value) || value <= 0 || value > kLargestSize) return std::nullopt;
  return value;
}

// Reads the inside of <...>; fills the token's tag fields when it is a tag we understand.
bool ReadTag(std::string_view inside, Token& token) {
  if (!inside.empty() && inside.front() == '/') {
    const auto kind = TagNamed(inside.substr(1));
    if (!kind) return false;
    token.type = Token::Type::Close;
    token.tag = *kind;
    return true;
  }
  const size_t eq = inside.find('=');
  // Without a '=' the position is npos, and substr then takes the whole inside as the name.
  const auto kind = TagNamed(inside.substr(0, eq));
  if (!kind) return false;
  token.type = Token::Type::Open;
  token.tag = *kind;
  const bool needsValue = *kind == TagKind::Color || *kind == TagKind::Size;
  // Refuses both <size> without a value and <b=1> with one.
  if (needsValue != (eq != std::string_view::npos)) return false;
  if (!needsValue) return true;
  const std::string_view value = Unquote(inside.substr(eq + 1));
  if (*kind == TagKind::Color) {
    const auto color = ParseHtmlColor(value);
    if (!color) return false;
    token.color = *color;
    return true;
  }
  const auto size = ParseSize(value);
  if (!size) return false;
  token.size = *size;
  return true;
}

// A tag candidate starting at `open` (a '<'); its ASCII inside must end at a '>' on the same line.
bool TryTag(const std::u32string& text, size_t open, Token& token) {
  std::string inside;
  // The '>' may stand at most 64 places after the '<', so a stray '<' costs only a short scan.
  for (size_t i = open + 1; i < text.size() && i - open <= kLongestTag; ++i) {
    const char32_t c = text[i];
    if (c == '>') {
      token.begin = open;
      token.end = i + 1;
      return ReadTag(inside, token);
    }
    // Stopping at a second '<' lets the caller try again from there: in "<<b>" the first stays
    // text and the second opens the tag. Refusing non-ASCII keeps the cast to char below lossless.
    if (c == '<' || c == '\n' || c >= 0x80) return false;
    inside.push_back(static_cast<char>(c));
  }
  return false;
}

std::vector<Token> Tokenize(const std::u32string& text) {
  std::vector<Token> tokens;
  size_t textStart = 0;
  auto flushText = [&](size_t upTo) {
    if (upTo <= textStart) return;
    Token piece;
    piece.begin = textStart;
    piece.end = upTo;
    tokens.push_back(piece);
  };
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '<') continue;
    Token tag;
    // A failed candidate flushes nothing, so its '<' stays part of the current text piece.
    if (!TryTag(text, i, tag)) continue;
    flushText(i);
    tag.literal = true;  // until its partner is found
    tokens.push_back(tag);
    textStart = tag.end;
    // The loop's own increment then lands on the first character after the tag.
    i = tag.end - 1;
  }
  flushText(text.size());
  return tokens;
}

// A close tag pairs with the innermost open tag when the kinds agree; anything unpaired stays text.
void MatchTags(std::vector<Token>& tokens) {
  // Indices of open tags still waiting for a partner, innermost last. In "<b><i>x</b></i>" the
  // </b> meets <i> and stays text, </i> pairs with <i>, and <b> is left waiting and stays text
  // too.
  std::vector<size_t> open;
  for (size_t i = 0; i < tokens.size(); ++i) {
    Token& t = tokens[i];
    if (t.type == Token::Type::Open) {
      open.push_back(i);
    } else if (t.type == Token::Type::Close && !open.empty() && tokens[open.back()].tag == t.tag) {
      tokens[open.back()].literal = false;
      t.literal = false;
      open.pop_back();
    }
  }
}

struct Style {
  std::optional<Color> color;
  std::optional<float> size;
  bool bold = false, italic = false;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view utf8) {
  const std::u32string text = DecodeUtf8(utf8);
  std::vector<Token> tokens = Tokenize(text);
  MatchTags(tokens);
  std::vector<TextRun> runs;
  // The base style lies at the bottom. Only matched close tags pop, each after its open tag
  // pushed, so the stack never runs empty.
  std::vector<Style> styles{Style{}};
  auto append = [&](size_t begin, size_t end) {
    const Style& s = styles.back();
    // Neighbouring pieces of equal style join one run: "a<b></b>c" gives the single run "ac".
    if (runs.empty() || runs.back().color != s.color || runs.back().size != s.size || runs.back().bold != s.bold ||
        runs.back().italic != s.italic) {
      runs.push_back(TextRun{{}, s.color, s.size, s.bold, s.italic});
    }
    runs.back().text.append(text, begin, end - begin);
  };
  for (const Token& t : tokens) {
    if (t.literal) {
      append(t.begin, t.end);
    } else if (t.type == Token::Type::Close) {
      styles.pop_back();
    } else {
      // Starts from the enclosing style, so a colour inside a size tag keeps that size.
      Style s = styles.back();
      if (t.tag == TagKind::Color) s.color = t.color;
      if (t.tag == TagKind::Size) s.size = t.size;
      if (t.tag == TagKind::Bold) s.bold = true;
      if (t.tag == TagKind::Italic) s.italic = true;
      styles.push_back(s);
    }
  }
  return runs;
}

std::vector<TextRun> PlainTextRuns(std::string_view utf8) {
  if (utf8.empty()) return {};
  return {TextRun{DecodeUtf8(utf8), std::nullopt, std::nullopt, false, false}};
}
