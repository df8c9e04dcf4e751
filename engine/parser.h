// One calculation's parser: the lexer cuts the whole input into tokens first,
// then a recursive-descent grammar with one token of lookahead builds the
// tree. Everything it makes lives in the scratch arena.
#pragma once

#include <cstdint>

#include "node.h"
#include "object_list.h"
#include "string_object.h"

namespace calc {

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

  // Cuts the whole of `text` into the token list, ending with EOF.
  void tokenize(StringPtr text);

  // Lexer.
  Node* next_token();
  char peek_char() const;
  char read_char();
  void unread_char() { --char_pos; }
  static bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
  static bool is_identifier_start(char c);
  static bool is_digit(char c) { return c >= '0' && c <= '9'; }
  static Node* make_token(TokenKind kind) { return new Node(kind, nullptr, nullptr); }

  const ObjectList& token_list() const { return *tokens; }

 private:
  Node* complete_identifier(const class StringBuilder& lexeme);
  Node* complete_number(const class StringBuilder& lexeme);
  [[noreturn]] static void raise_unsupported_char(char c);

  // Grammar.
  Node* peek_token(std::int32_t n) const;
  Node* advance_token();
  bool current_is(TokenKind kind) const { return peek_token(1)->kind == kind; }
  Node* parse_top();
  Node* parse_sum();
  Node* parse_product();
  Node* parse_left_associative(Node* (Parser::*operand)(), TokenKind first_operator, TokenKind last_operator);
  Node* parse_unary();
  Node* parse_primary();
  ObjectList* parse_call_arguments();
  ObjectList* parse_argument_list();
  ObjectList* parse_argument_tail();

  std::int32_t char_pos;
  std::int32_t token_pos;
  ObjectList* tokens;
  String* source_text;
  std::int32_t source_length;  // cached: the text never changes during a parse
};

}  // namespace calc
