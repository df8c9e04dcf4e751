// One calculation's parser: the lexer cuts the whole input into tokens first,
// then a recursive-descent grammar with one token of lookahead builds the
// tree. Everything it makes lives in the scratch arena.
#pragma once

#include <cstdint>

#include "number_text/literal_digits.h"
#include "objects/node.h"
#include "objects/object_list.h"
#include "objects/string_object.h"

namespace calc {

struct ArgumentChain;

class Parser {
 public:
  Parser();

  // The tree of `text`, whose NUL stands at `length`, or nullptr when it
  // holds no expression: tokenize, then parse_input. Raises a StringPtr for
  // lexical and syntax errors.
  Node* parse(StringPtr text, std::int32_t length);

  // Cuts the whole of `text` into the token list, ending with EOF; the
  // cursor stands on its first token.
  void tokenize(StringPtr text, std::int32_t length);
  // The grammar over the token list.
  Node* parse_input();

  // The token `n` places ahead, 1 being the cursor's own; `n` reaches at
  // most the list's last token, EOF, which the cursor never passes.
  Node* peek_token(std::int32_t n) const { return static_cast<Node*>(token_slots[token_pos + (n - 1)].ptr); }

  // The next token of the text, EOF at and after its end.
  Node* next_token();

  // The character classes; the lexer's table of first characters is built
  // from them.
  static constexpr bool is_blank(char c);
  static constexpr bool is_identifier_start(char c);
  static constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }

 private:
  // Lexer. The character at the cursor; NUL before the text and at or past
  // its end.
  char peek_char() const {
    return static_cast<std::uint32_t>(char_pos) < static_cast<std::uint32_t>(source_length) ? source_chars[char_pos]
                                                                                            : '\0';
  }
  char read_char() {
    const char c = peek_char();
    ++char_pos;
    return c;
  }
  void unread_char() { --char_pos; }
  // A token without a name or number (an operator, a parenthesis, EOF).
  static Node* make_token(TokenKind kind);
  void skip_blanks();
  Node* read_slash();
  Node* skip_line_comment();
  Node* skip_block_comment();
  Node* read_identifier(std::int32_t start);
  Node* read_number(std::int32_t start);
  void read_digits(LiteralDigits& literal);
  Node* complete_number(std::int32_t start, LiteralDigits read, bool has_exponent);
  [[noreturn]] static void raise_unsupported_char(char c);

  // Grammar.
  Node* current_token() const { return peek_token(1); }
  Node* advance_token() {
    Node* current = current_token();
    if (token_pos < last_token) ++token_pos;
    return current;
  }
  bool current_is(TokenKind kind) const { return current_token()->kind == kind; }
  Node* parse_sum();
  Node* parse_product();
  Node* parse_product_operators(Node* left, TokenKind op);
  Node* parse_unary();
  Node* parse_signed(TokenKind sign);
  Node* parse_primary();
  ObjectList* parse_call_arguments();
  ObjectList* parse_argument_list(ArgumentChain& parsed);
  ObjectList* parse_argument_tail(ArgumentChain& parsed);

  std::int32_t char_pos;
  std::int32_t token_pos;
  ObjectList* tokens;
  // Cached, as the text never changes during a parse; the characters are
  // NUL-terminated at source_length.
  const char* source_chars;
  std::int32_t source_length;
  // The finished token list, cached for the grammar: it no longer changes.
  const Ref<Object>* token_slots;
  std::int32_t last_token;
};

}  // namespace calc
