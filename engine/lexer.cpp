// The character-level half of the Parser: a state machine that returns one
// token per call.
#include "message.h"
#include "number.h"
#include "parser.h"
#include "string_builder.h"

namespace calc {

bool Parser::is_identifier_start(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

char Parser::peek_char() const {
  if (char_pos < 0 || char_pos >= source_length) return '\0';
  return source_text->char_at(char_pos);
}

char Parser::read_char() {
  const char c = peek_char();
  ++char_pos;
  return c;
}

void Parser::raise_unsupported_char(char c) {
  // A '%' is doubled because the result text turns "%%" back into one.
  const char text[3] = {c, c == '%' ? '%' : '\0', '\0'};
  raise_message({"Unsupported char :\"", text, "\""});
}

// The lexeme's String is made before the record that holds it (a new
// expression would allocate its record first), so the arena fills in the
// order of the steps.
Node* Parser::complete_identifier(const StringBuilder& lexeme) {
  unread_char();
  String* name = lexeme.to_string().str;
  return new Node(IDENTIFIER, name, nullptr);
}

Node* Parser::complete_number(const StringBuilder& lexeme) {
  unread_char();
  const StringPtr text = lexeme.to_string();
  Number* number = new Number(text);
  return new Node(NUMBER, number, nullptr);
}

Node* Parser::next_token() {
  StringBuilder lexeme;
  LexState state = LEX_START;
  for (;;) {
    const char c = read_char();
    switch (state) {
      case LEX_START:
        if (c == '\0') return make_token(EOF_TOKEN);
        if (is_blank(c) || c == '=') break;
        if (c == '/') {
          state = LEX_SLASH;
        } else if (is_identifier_start(c)) {
          lexeme.append_char(c);
          state = LEX_NAME;
        } else if (is_digit(c) || c == '.') {
          unread_char();
          state = LEX_INTEGER;
        } else {
          switch (c) {
            case '(': return make_token(LEFT_PARENT);
            case ')': return make_token(RIGHT_PARENT);
            case '*': return make_token(MULT);
            case '+': return make_token(PLUS);
            case ',': return make_token(COMMA);
            case '-': return make_token(MINUS);
            default: raise_unsupported_char(c);
          }
        }
        break;
      case LEX_LINE_COMMENT:
        if (c == '\n') state = LEX_START;
        else if (c == '\0') return make_token(EOF_TOKEN);
        break;
      case LEX_BLOCK_COMMENT:
        if (c == '*' && peek_char() == '/') {
          read_char();
          state = LEX_START;
        } else if (c == '\0') {
          return make_token(EOF_TOKEN);
        }
        break;
      case LEX_SLASH:
        if (c == '*') {
          state = LEX_BLOCK_COMMENT;
        } else if (c == '/') {
          state = LEX_LINE_COMMENT;
        } else {
          unread_char();
          return make_token(DIV);
        }
        break;
      case LEX_NAME:
        if (!is_identifier_start(c) && !is_digit(c)) return complete_identifier(lexeme);
        lexeme.append_char(c);
        break;
      case LEX_INTEGER:
        if (c == '.') state = LEX_FRACTION;
        else if (c == 'E' || c == 'e') state = LEX_EXPONENT_START;
        else if (!is_digit(c)) return complete_number(lexeme);
        lexeme.append_char(c);
        break;
      case LEX_FRACTION:
        if (c == 'E' || c == 'e') state = LEX_EXPONENT_START;
        else if (!is_digit(c)) return complete_number(lexeme);
        lexeme.append_char(c);
        break;
      case LEX_EXPONENT_START:
        if (c != '+' && c != '-' && !is_digit(c)) return complete_number(lexeme);
        lexeme.append_char(c);
        state = LEX_EXPONENT_DIGITS;
        break;
      case LEX_EXPONENT_DIGITS:
        if (!is_digit(c)) return complete_number(lexeme);
        lexeme.append_char(c);
        break;
    }
  }
}

}  // namespace calc
