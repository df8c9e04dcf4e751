// One calculation's parser: the lexer cuts the whole input into tokens first,
// then a recursive-descent grammar with one token of lookahead builds the
// tree. Everything it makes lives in the scratch arena.
#pragma once

#include <cstdint>

#include "objects/node.h"
#include "objects/object_list.h"
#include "objects/string_object.h"

namespace calc {

struct LiteralDigits;
struct ArgumentChain;

enum LexState {
  LEX_START,
  LEX_LINE_COMMENT,
  LEX_BLOCK_COMMENT,
  LEX_SLASH,
  LEX_NAME,
  LEX_INTEGER,
  LEX_FRACTION,
  LEX_EXPONENT_START,
  LEX_EXPONENT_DIGITS,
};

class Parser {
 public:
  Parser();

  // The tree of `text`, or nullptr when it holds no expression. Raises a
  // StringPtr for lexical and syntax errors.
  Node* parse(StringPtr text);
  // The same, for a text whose length the caller already knows.
  Node* parse(StringPtr text, std::int32_t length);

  // Cuts the whole of `text` into the token list, ending with EOF.
  void tokenize(StringPtr text);
  void tokenize(StringPtr text, std::int32_t length);

  // Lexer.
  Node* next_token();
  // NUL before the text and at or past its end.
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
  static bool is_blank(char c);
  static bool is_identifier_start(char c);
  static bool is_digit(char c) { return c >= '0' && c <= '9'; }
  // A token without a name or number (an operator, a parenthesis, EOF).
  static Node* make_token(TokenKind kind);

  const ObjectList& token_list() const { return *tokens; }

 private:
  void skip_while(unsigned char char_class);
  Node* complete_identifier(std::int32_t start);
  void read_digits(LiteralDigits& literal);
  Node* complete_number(std::int32_t start, const LiteralDigits* read);
  [[noreturn]] static void raise_unsupported_char(char c);

  // Grammar.
  Node* peek_token(std::int32_t n) const;
  // peek_token(1): the cursor never leaves the list, so no clamping.
  Node* current_token() const { return static_cast<Node*>(token_slots[token_pos].ptr); }
  Node* advance_token() {
    Node* current = current_token();
    if (token_pos < last_token) ++token_pos;
    return current;
  }
  bool current_is(TokenKind kind) const { return current_token()->kind == kind; }
  Node* parse_top();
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
  String* source_text;
  // Cached, as the text never changes during a parse; the characters are
  // NUL-terminated at source_length.
  const char* source_chars;
  std::int32_t source_length;
  // The finished token list, cached for the grammar: it no longer changes.
  const Ref<Object>* token_slots;
  std::int32_t last_token;
};

}  // namespace calc
