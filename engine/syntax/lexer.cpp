// The character-level half of the Parser: next_token reads a token's first
// character and hands each kind of token to a step of its own. The steps
// that collect a name or a number run over their characters in one loop;
// the token's String then copies them straight from the input. Every token
// is charged the lexeme buffer that a StringBuilder collecting those
// characters would take (objects/string_builder.h), which nothing fills:
// the cost rule counts it, nothing reads it.
//
// Past the first character the cursor stays inside the text or on its NUL
// (every character before it was read as something other than NUL), so the
// steps that collect read the characters without the bounds test of
// peek_char.
#include "number_text/literal_digits.h"
#include "objects/arena_run.h"
#include "objects/error_message.h"
#include "objects/number.h"
#include "objects/string_builder.h"
#include "syntax/parser.h"

namespace calc {

namespace {

enum : unsigned char { BLANK = 1, IDENTIFIER_START = 2, DIGIT = 4, IDENTIFIER_PART = IDENTIFIER_START | DIGIT };

struct ByteTable {
  unsigned char of[256];
  constexpr unsigned char operator[](char c) const { return of[static_cast<unsigned char>(c)]; }
};

constexpr ByteTable make_char_classes() {
  ByteTable table{};
  table.of[static_cast<unsigned char>('\t')] = BLANK;
  table.of[static_cast<unsigned char>('\n')] = BLANK;
  table.of[static_cast<unsigned char>(' ')] = BLANK;
  for (int c = 'A'; c <= 'Z'; ++c) table.of[c] = IDENTIFIER_START;
  for (int c = 'a'; c <= 'z'; ++c) table.of[c] = IDENTIFIER_START;
  table.of[static_cast<unsigned char>('_')] = IDENTIFIER_START;
  for (int c = '0'; c <= '9'; ++c) table.of[c] = DIGIT;
  return table;
}

constexpr ByteTable CHAR_CLASSES = make_char_classes();

}  // namespace

constexpr bool Parser::is_blank(char c) { return CHAR_CLASSES[c] == BLANK; }

constexpr bool Parser::is_identifier_start(char c) { return CHAR_CLASSES[c] == IDENTIFIER_START; }

namespace {

// What next_token does with each first character: a token kind (EOF for
// NUL) is returned at once; the other actions are above the largest kind.
enum : unsigned char { LAST_TOKEN_KIND = COMMA, SKIP, TO_SLASH, TO_NAME, TO_NUMBER, UNSUPPORTED };

// Blank or '=': skipped. '/': a comment or DIV. Identifier start: a name.
// Digit or '.': a number. NUL: EOF. ( ) * + , -: their token. Any other
// byte: the unsupported-character error.
constexpr ByteTable make_start_actions() {
  ByteTable table{};
  for (int c = 0; c < 256; ++c) {
    const char ch = static_cast<char>(c);
    if (Parser::is_blank(ch))
      table.of[c] = SKIP;
    else if (Parser::is_identifier_start(ch))
      table.of[c] = TO_NAME;
    else if (Parser::is_digit(ch))
      table.of[c] = TO_NUMBER;
    else
      table.of[c] = UNSUPPORTED;
  }
  table.of[0] = EOF_TOKEN;
  table.of[static_cast<unsigned char>('=')] = SKIP;
  table.of[static_cast<unsigned char>('/')] = TO_SLASH;
  table.of[static_cast<unsigned char>('.')] = TO_NUMBER;
  table.of[static_cast<unsigned char>('(')] = LEFT_PARENT;
  table.of[static_cast<unsigned char>(')')] = RIGHT_PARENT;
  table.of[static_cast<unsigned char>('*')] = MULT;
  table.of[static_cast<unsigned char>('+')] = PLUS;
  table.of[static_cast<unsigned char>(',')] = COMMA;
  table.of[static_cast<unsigned char>('-')] = MINUS;
  return table;
}

constexpr ByteTable START_ACTIONS = make_start_actions();

bool is_exponent_letter(char c) { return c == 'E' || c == 'e'; }

}  // namespace

// The steps for names and numbers end the call (tail calls); the skipping
// steps, after which the loop goes on, are inline, as a call that returns
// into the loop would make every token pay for saving registers.
Node* Parser::next_token() {
  for (;;) {
    const char c = read_char();
    const unsigned char action = START_ACTIONS[c];
    if (action <= LAST_TOKEN_KIND) return make_token(static_cast<TokenKind>(action));
    if (action == TO_NUMBER) return read_number(char_pos - 1);
    if (action == TO_NAME) return read_identifier(char_pos - 1);
    if (action == SKIP) {
      skip_blanks();
    } else if (action == TO_SLASH) {
      if (Node* token = read_slash()) return token;
    } else {
      raise_unsupported_char(c);
    }
  }
}

Node* Parser::make_token(TokenKind kind) {
  ArenaRun run;
  StringBuilder::charge_buffers(run, 0);
  const std::int32_t node = run.place_record<Node>();
  return ::new (run.take() + node) Node(kind, nullptr, nullptr);
}

// The byte is charged its lexeme buffer, as a token is, before the message.
void Parser::raise_unsupported_char(char c) {
  ArenaRun lexeme;
  StringBuilder::charge_buffers(lexeme, 0);
  lexeme.take();
  // A '%' is doubled because the result text turns "%%" back into one.
  const char text[3] = {c, c == '%' ? '%' : '\0', '\0'};
  raise_message({"Unsupported char :\"", text, "\""});
}

// The rest of a run of blanks and '=' (the NUL ends it).
inline void Parser::skip_blanks() {
  std::int32_t pos = char_pos;
  while (START_ACTIONS[source_chars[pos]] == SKIP) ++pos;
  char_pos = pos;
}

// After a '/': "/*" and "//" start a comment, which is skipped (nullptr, or
// EOF when it runs to the end of the text); any other byte, also NUL, is
// read again and the '/' is DIV.
inline Node* Parser::read_slash() {
  const char c = read_char();
  if (c == '*') return skip_block_comment();
  if (c == '/') return skip_line_comment();
  unread_char();
  return make_token(DIV);
}

// Up to and with the next LF; EOF at a NUL.
inline Node* Parser::skip_line_comment() {
  char c;
  while ((c = read_char()) != '\n') {
    if (c == '\0') return make_token(EOF_TOKEN);
  }
  return nullptr;
}

// Up to and with the next "*/"; EOF at a NUL. A '*' not followed by '/' is
// skipped like any other byte.
inline Node* Parser::skip_block_comment() {
  char c;
  while (!((c = read_char()) == '*' && peek_char() == '/')) {
    if (c == '\0') return make_token(EOF_TOKEN);
  }
  read_char();
  return nullptr;
}

// The IDENTIFIER whose first character is at `start`: identifier parts up to
// any other byte (the NUL belongs to no class). The lexeme's String comes
// before the record that holds it, so the arena fills in the order of the
// steps.
Node* Parser::read_identifier(std::int32_t start) {
  std::int32_t end = char_pos;
  while (CHAR_CLASSES[source_chars[end]] & IDENTIFIER_PART) ++end;
  char_pos = end;
  const std::int32_t length = end - start;
  ArenaRun run;
  StringBuilder::charge_buffers(run, length);
  const String::Place name_at = String::place(run, length);
  const std::int32_t node_at = run.place_record<Node>();
  char* base = run.take();
  String* name = String::build(base, name_at, source_chars + start, length);
  return ::new (base + node_at) Node(IDENTIFIER, name, nullptr);
}

// The NUMBER whose first character (a digit or '.') is at `start`: digits,
// then '.' and digits, then 'E' or 'e' with '+', '-' or a digit and the
// digits after it; each part is optional and the number ends at the first
// byte that continues none. The digits before an exponent are read on the
// way; with an exponent the Number reads the text itself.
Node* Parser::read_number(std::int32_t start) {
  char_pos = start;
  LiteralDigits literal{};
  read_digits(literal);
  if (source_chars[char_pos] == '.') {
    const std::int32_t fraction = ++char_pos;
    read_digits(literal);
    literal.scale = fraction - char_pos;
  }
  const bool has_exponent = is_exponent_letter(source_chars[char_pos]);
  if (has_exponent) {
    const char c = source_chars[++char_pos];
    if (c == '+' || c == '-' || is_digit(c)) {
      ++char_pos;
      while (is_digit(source_chars[char_pos])) ++char_pos;
    }
  }
  return complete_number(start, literal, has_exponent);
}

// Moves the cursor over a run of digits, adding them to `literal`. The
// cursor is stored before the byte after the run is looked at, so the run's
// loop need not keep that byte (it is read again).
void Parser::read_digits(LiteralDigits& literal) {
  char_pos = static_cast<std::int32_t>(literal.read(source_chars + char_pos) - source_chars);
}

// `read` holds the digits of the lexeme, which ends before the cursor; they
// give its value unless it has an exponent part.
Node* Parser::complete_number(std::int32_t start, LiteralDigits read, bool has_exponent) {
  const std::int32_t length = char_pos - start;
  ArenaRun run;
  StringBuilder::charge_buffers(run, length);
  const String::Place text_at = String::place(run, length);
  if (has_exponent || read.count == 0) {
    // It may be malformed (a lone '.' too): the Number's step, which raises
    // then, comes before the Node's, and the message needs the room the
    // Node would take.
    const StringPtr text(String::build(run.take(), text_at, source_chars + start, length));
    Number* number = new Number(text, length);
    return new Node(NUMBER, number, nullptr);
  }
  // Digits with at most one point and no exponent are always a number.
  const std::int32_t number_at = run.place_record<Number>();
  const std::int32_t node_at = run.place_record<Node>();
  char* base = run.take();
  const StringPtr text(String::build(base, text_at, source_chars + start, length));
  Number* number = ::new (base + number_at) Number(text, length, read);
  return ::new (base + node_at) Node(NUMBER, number, nullptr);
}

}  // namespace calc
