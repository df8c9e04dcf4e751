// The character-level half of the Parser: a state machine that returns one
// token per call. The states that collect a name or a number run over their
// characters in one loop; the token's String then copies them straight from
// the input. Every call is charged the lexeme buffer that a StringBuilder
// collecting those characters would take (its first buffer and each
// doubling), which nothing fills: the cost rule counts it, nothing reads it.
#include "objects/arena_run.h"
#include "objects/error_message.h"
#include "objects/number.h"
#include "objects/string_builder.h"
#include "syntax/parser.h"

namespace calc {

namespace {

enum : unsigned char { BLANK = 1, IDENTIFIER_START = 2, DIGIT = 4, IDENTIFIER_PART = IDENTIFIER_START | DIGIT };

// What LEX_START does with each byte: a token kind (EOF for NUL) is returned
// at once; the other actions are above the largest kind.
enum : unsigned char { LAST_TOKEN_KIND = COMMA, SKIP, TO_SLASH, TO_NAME, TO_NUMBER, UNSUPPORTED };

struct ByteTable {
  unsigned char of[256];
  unsigned char operator[](char c) const { return of[static_cast<unsigned char>(c)]; }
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

constexpr ByteTable make_start_actions() {
  ByteTable table{};
  for (int c = 0; c < 256; ++c) {
    const unsigned char char_class = CHAR_CLASSES.of[c];
    if (char_class == BLANK)
      table.of[c] = SKIP;
    else if (char_class == IDENTIFIER_START)
      table.of[c] = TO_NAME;
    else if (char_class == DIGIT)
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

bool Parser::is_blank(char c) { return CHAR_CLASSES[c] == BLANK; }

bool Parser::is_identifier_start(char c) { return CHAR_CLASSES[c] == IDENTIFIER_START; }

Node* Parser::make_token(TokenKind kind) {
  ArenaRun run;
  StringBuilder::charge_buffers(run, 0);
  const std::int32_t node = run.place_record<Node>();
  return ::new (run.take() + node) Node(kind, nullptr, nullptr);
}

void Parser::raise_unsupported_char(char c) {
  ArenaRun lexeme;
  StringBuilder::charge_buffers(lexeme, 0);
  lexeme.take();
  // A '%' is doubled because the result text turns "%%" back into one.
  const char text[3] = {c, c == '%' ? '%' : '\0', '\0'};
  raise_message({"Unsupported char :\"", text, "\""});
}

// Moves the cursor over the characters of `char_class`; the NUL belongs to
// no class.
void Parser::skip_while(unsigned char char_class) {
  std::int32_t pos = char_pos;
  while (CHAR_CLASSES[source_chars[pos]] & char_class) ++pos;
  char_pos = pos;
}

// The cursor stands on the character after the lexeme (read and put back).
// The lexeme's String comes before the record that holds it, so the arena
// fills in the order of the steps.
Node* Parser::complete_identifier(std::int32_t start) {
  const std::int32_t length = char_pos - start;
  ArenaRun run;
  StringBuilder::charge_buffers(run, length);
  const String::Place name_at = String::place(run, length);
  const std::int32_t node_at = run.place_record<Node>();
  char* base = run.take();
  String* name = String::build(base, name_at, source_chars + start, length);
  return ::new (base + node_at) Node(IDENTIFIER, name, nullptr);
}

// `read` holds the digits the number states went over, or is null when the
// lexeme has an exponent part (the Number then reads the text itself).
Node* Parser::complete_number(std::int32_t start, const LiteralDigits* read) {
  const std::int32_t length = char_pos - start;
  ArenaRun run;
  StringBuilder::charge_buffers(run, length);
  const String::Place text_at = String::place(run, length);
  if (!read || read->count == 0) {
    // It may be malformed: the Number's step, which raises then, comes
    // before the Node's, and the message needs the room the Node would take.
    const StringPtr text(String::build(run.take(), text_at, source_chars + start, length));
    Number* number = read ? new Number(text, length, *read) : new Number(text, length);
    return new Node(NUMBER, number, nullptr);
  }
  // Digits with at most one point and no exponent are always a number.
  const std::int32_t number_at = run.place_record<Number>();
  const std::int32_t node_at = run.place_record<Node>();
  char* base = run.take();
  const StringPtr text(String::build(base, text_at, source_chars + start, length));
  Number* number = ::new (base + number_at) Number(text, length, *read);
  return ::new (base + node_at) Node(NUMBER, number, nullptr);
}

// Moves the cursor over a run of digits, adding them to `literal`.
void Parser::read_digits(LiteralDigits& literal) {
  char_pos = static_cast<std::int32_t>(literal.read(source_chars + char_pos) - source_chars);
}

// Past LEX_START the cursor stays inside the text or on its NUL (every
// character before it was read as something other than NUL), so the states
// that collect read the characters without the bounds test of peek_char.
Node* Parser::next_token() {
  std::int32_t start = 0;  // where the name or number began
  LiteralDigits literal;   // a number's digits, read as the states go over them; set when one starts
  LexState state = LEX_START;
  bool collected = false;  // a name or number is complete; the cursor is on the byte after it
  while (!collected) {
    switch (state) {
      // NUL: EOF. Blank or '=': skipped. '/': LEX_SLASH. Identifier start:
      // LEX_NAME. Digit or '.': read again in LEX_INTEGER. ( ) * + , -: their
      // token. Any other byte: the unsupported-character error.
      case LEX_START: {
        const char c = read_char();
        const unsigned char action = START_ACTIONS[c];
        if (action <= LAST_TOKEN_KIND) return make_token(static_cast<TokenKind>(action));
        if (action == SKIP) break;
        if (action == TO_SLASH) {
          state = LEX_SLASH;
        } else if (action == TO_NAME) {
          start = char_pos - 1;
          state = LEX_NAME;
        } else if (action == TO_NUMBER) {
          unread_char();
          start = char_pos;
          literal = LiteralDigits{};
          state = LEX_INTEGER;
        } else {
          raise_unsupported_char(c);
        }
        break;
      }
      // LF: LEX_START. NUL: EOF. Any other byte: skipped.
      case LEX_LINE_COMMENT: {
        char c;
        while ((c = read_char()) != '\n') {
          if (c == '\0') return make_token(EOF_TOKEN);
        }
        state = LEX_START;
        break;
      }
      // '*' followed by '/': both read, LEX_START. NUL: EOF. Any other byte,
      // also a '*' not followed by '/': skipped.
      case LEX_BLOCK_COMMENT: {
        char c;
        while (!((c = read_char()) == '*' && peek_char() == '/')) {
          if (c == '\0') return make_token(EOF_TOKEN);
        }
        read_char();
        state = LEX_START;
        break;
      }
      // '*': LEX_BLOCK_COMMENT. '/': LEX_LINE_COMMENT. Any other byte, also
      // NUL: read again, DIV.
      case LEX_SLASH: {
        const char c = read_char();
        if (c == '*') {
          state = LEX_BLOCK_COMMENT;
        } else if (c == '/') {
          state = LEX_LINE_COMMENT;
        } else {
          unread_char();
          return make_token(DIV);
        }
        break;
      }
      // Identifier part: collected. Any other byte: the IDENTIFIER is complete.
      case LEX_NAME:
        skip_while(IDENTIFIER_PART);
        collected = true;
        break;
      // '.': LEX_FRACTION. 'E' or 'e': LEX_EXPONENT_START. Digit: collected.
      // Any other byte: the NUMBER is complete.
      case LEX_INTEGER:
        read_digits(literal);
        if (source_chars[char_pos] == '.') {
          state = LEX_FRACTION;
        } else if (is_exponent_letter(source_chars[char_pos])) {
          state = LEX_EXPONENT_START;
        } else {
          collected = true;
          break;
        }
        ++char_pos;
        break;
      // 'E' or 'e': LEX_EXPONENT_START. Digit: collected. Any other byte,
      // also a second '.': the NUMBER is complete.
      case LEX_FRACTION: {
        const std::int32_t fraction = char_pos;
        read_digits(literal);
        literal.scale = fraction - char_pos;
        if (!is_exponent_letter(source_chars[char_pos])) {
          collected = true;
          break;
        }
        ++char_pos;
        state = LEX_EXPONENT_START;
        break;
      }
      // '+', '-' or digit: collected, LEX_EXPONENT_DIGITS. Any other byte:
      // the NUMBER is complete.
      case LEX_EXPONENT_START: {
        const char c = peek_char();
        if (c != '+' && c != '-' && !is_digit(c)) {
          collected = true;
          break;
        }
        ++char_pos;
        state = LEX_EXPONENT_DIGITS;
        break;
      }
      // Digit: collected. Any other byte: the NUMBER is complete.
      case LEX_EXPONENT_DIGITS:
        skip_while(DIGIT);
        collected = true;
        break;
    }
  }
  if (state == LEX_NAME) return complete_identifier(start);
  // The digits are read as far as LEX_FRACTION; with an exponent the Number
  // reads the text itself.
  const bool digits_read = state == LEX_INTEGER || state == LEX_FRACTION;
  return complete_number(start, digits_read ? &literal : nullptr);
}

}  // namespace calc
