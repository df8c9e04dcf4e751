// The grammar. It is lenient in fixed ways: missing closing parentheses at
// the end, an operator without a right operand, a trailing comma in an
// argument list, and the token after a parenthesized sum or an argument list
// is consumed whatever it is.
#include "parser.h"

#include "calc_error.h"
#include "number.h"

namespace calc {

namespace {

[[noreturn]] void raise_invalid_expression() { raise_error(StringPtr::from_text("Invalid expression")); }

bool is_sum_operator(TokenKind kind) { return kind >= PLUS && kind <= MINUS; }

}  // namespace

Parser::Parser() : char_pos(0), token_pos(0), tokens(new ObjectList()), source_text(nullptr), source_length(0) {}

Node* Parser::parse(StringPtr text) {
  tokenize(text);
  return parse_top();
}

void Parser::tokenize(StringPtr text) {
  source_text = text.str;
  source_length = text.str->length();
  char_pos = 0;
  Node* token;
  do {
    token = next_token();
    tokens->push(token);
  } while (token->kind != EOF_TOKEN);
}

Node* Parser::peek_token(std::int32_t n) const {
  const std::int32_t index = token_pos + n - 1;
  const std::int32_t last = tokens->count() - 1;
  return static_cast<Node*>(tokens->get(index < last ? index : last));
}

Node* Parser::advance_token() {
  Node* current = peek_token(1);
  if (++token_pos >= tokens->count()) token_pos = tokens->count() - 1;
  return current;
}

Node* Parser::parse_top() {
  Node* tree = parse_sum();
  if (!current_is(EOF_TOKEN)) raise_invalid_expression();
  return tree;
}

Node* Parser::parse_sum() { return parse_left_associative(&Parser::parse_product, PLUS, MINUS); }

Node* Parser::parse_product() { return parse_left_associative(&Parser::parse_unary, MULT, DIV); }

// operand, then any number of (operator, operand); an operator without a
// right operand stays consumed and is dropped.
Node* Parser::parse_left_associative(Node* (Parser::*operand)(), TokenKind first_operator, TokenKind last_operator) {
  Node* left = (this->*operand)();
  if (!left) return nullptr;
  for (;;) {
    const TokenKind op = peek_token(1)->kind;
    if (op < first_operator || op > last_operator) break;
    advance_token();
    Node* right = (this->*operand)();
    if (!right) break;
    left = new Node(op, left, right);
  }
  return left;
}

Node* Parser::parse_unary() {
  const TokenKind op = peek_token(1)->kind;
  if (!is_sum_operator(op)) return parse_primary();
  advance_token();
  Node* operand = parse_unary();
  if (!operand) return nullptr;
  // A prefix sign is the two-operand operation 0 + x or 0 - x.
  Number* zero_value = new Number(0.0);
  Node* zero = new Node(NUMBER, zero_value, nullptr);
  return new Node(op, zero, operand);
}

Node* Parser::parse_primary() {
  Node* token = peek_token(1);
  switch (token->kind) {
    case LEFT_PARENT: {
      advance_token();
      Node* inner = parse_sum();
      advance_token();
      return inner;
    }
    case RIGHT_PARENT:
    case EOF_TOKEN:
      return nullptr;
    case IDENTIFIER: {
      advance_token();
      ObjectList* arguments = parse_call_arguments();
      if (!arguments) return token;
      return new Node(FUNC, token->left.ptr, arguments);
    }
    case NUMBER:
      advance_token();
      return token;
    default:
      raise_invalid_expression();
  }
}

ObjectList* Parser::parse_call_arguments() {
  if (!current_is(LEFT_PARENT)) return nullptr;
  advance_token();
  ObjectList* arguments = parse_argument_list();
  advance_token();
  return arguments;
}

ObjectList* Parser::parse_argument_list() {
  ObjectList* list = new ObjectList();
  Node* first = parse_sum();
  if (!first) return list;
  list->push(first);
  ObjectList* rest = parse_argument_tail();
  if (!rest) return list;
  rest->insert(first, 0);
  return rest;
}

ObjectList* Parser::parse_argument_tail() {
  if (!current_is(COMMA)) return nullptr;
  advance_token();
  return parse_argument_list();
}

}  // namespace calc
