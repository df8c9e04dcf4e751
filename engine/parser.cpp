// The grammar, one function per rule, each with its one-line rule (kind
// names stand for tokens). Unary and product come before sum because sum
// and product take them inline. It is lenient in fixed ways: missing closing
// parentheses at the end, an operator without a right operand, a trailing
// comma in an argument list, and the token after a parenthesized sum or an
// argument list is consumed whatever it is.
#include "parser.h"

#include "calc_error.h"
#include "number.h"

namespace calc {

namespace {

[[noreturn]] void raise_invalid_expression() { raise_error(StringPtr::from_text("Invalid expression")); }

bool is_sum_operator(TokenKind kind) { return kind >= PLUS && kind <= MINUS; }

bool is_product_operator(TokenKind kind) { return kind >= MULT && kind <= DIV; }

}  // namespace

Parser::Parser()
    : char_pos(0),
      token_pos(0),
      tokens(ObjectList::make()),
      source_text(nullptr),
      source_chars(nullptr),
      source_length(0),
      token_slots(nullptr),
      last_token(0) {}

Node* Parser::parse(StringPtr text) { return parse(text, text.str->length()); }

Node* Parser::parse(StringPtr text, std::int32_t length) {
  tokenize(text, length);
  return parse_top();
}

void Parser::tokenize(StringPtr text) { tokenize(text, text.str->length()); }

void Parser::tokenize(StringPtr text, std::int32_t length) {
  source_text = text.str;
  source_chars = text.text();
  source_length = length;
  char_pos = 0;
  Node* token;
  do {
    token = next_token();
    tokens->push(token);
  } while (token->kind != EOF_TOKEN);
  token_slots = tokens->slots();
  last_token = tokens->count() - 1;
}

Node* Parser::peek_token(std::int32_t n) const {
  const std::int32_t index = token_pos + n - 1;
  return static_cast<Node*>(token_slots[index < last_token ? index : last_token].ptr);
}

// input: sum EOF; no sum gives no tree, a token left before EOF is
// "Invalid expression".
Node* Parser::parse_top() {
  Node* tree = parse_sum();
  if (!current_is(EOF_TOKEN)) raise_invalid_expression();
  return tree;
}

// unary: (PLUS | MINUS) unary, made 0 + x or 0 - x | primary; a sign
// without an operand gives no tree. Small, so that the product loop takes
// its commonest case, a number, without a call.
inline Node* Parser::parse_unary() {
  Node* token = current_token();
  if (token->kind == NUMBER) return advance_token();  // what primary does with it
  if (!is_sum_operator(token->kind)) return parse_primary();
  return parse_signed(token->kind);
}

// The sign case of unary.
Node* Parser::parse_signed(TokenKind op) {
  advance_token();
  Node* operand = parse_unary();
  if (!operand) return nullptr;
  Number* zero_value = new Number(0.0);
  Node* zero = new Node(NUMBER, zero_value, nullptr);
  return new Node(op, zero, operand);
}

// product: unary {(MULT | DIV) unary}, left-associative; an operator whose
// unary is missing stays consumed and is dropped. Small, so that a sum of
// plain numbers runs without a call per term; the loop is out of line.
inline Node* Parser::parse_product() {
  Node* left = parse_unary();
  if (!left || !is_product_operator(current_token()->kind)) return left;
  return parse_product_operators(left);
}

// The (MULT | DIV) unary repetitions of product, after its first unary.
Node* Parser::parse_product_operators(Node* left) {
  for (;;) {
    const TokenKind op = current_token()->kind;
    if (!is_product_operator(op)) return left;
    advance_token();
    Node* right = parse_unary();
    if (!right) return left;
    left = new Node(op, left, right);
  }
}

// sum: product {(PLUS | MINUS) product}, left-associative; an operator whose
// product is missing stays consumed and is dropped.
Node* Parser::parse_sum() {
  Node* left = parse_product();
  if (!left) return nullptr;
  for (;;) {
    const TokenKind op = current_token()->kind;
    if (!is_sum_operator(op)) return left;
    advance_token();
    Node* right = parse_product();
    if (!right) return left;
    left = new Node(op, left, right);
  }
}

// primary: LEFT_PARENT sum any-token | IDENTIFIER [call arguments] | NUMBER,
// whose NUMBER unary takes before it gets here; the token after the sum is
// taken whatever it is (so a missing ')' at the end passes), RIGHT_PARENT or
// EOF gives no tree and consumes nothing, any other token is "Invalid
// expression".
Node* Parser::parse_primary() {
  Node* token = current_token();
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
    default:
      raise_invalid_expression();
  }
}

// call arguments: LEFT_PARENT argument-list any-token; the last token is
// taken whatever it is, as in primary; without the LEFT_PARENT there is no
// list and nothing is consumed.
ObjectList* Parser::parse_call_arguments() {
  if (!current_is(LEFT_PARENT)) return nullptr;
  advance_token();
  ObjectList* arguments = parse_argument_list();
  advance_token();
  return arguments;
}

// argument list: empty | sum [argument tail], right-recursive; it ends at
// the first argument that gives no tree, so a trailing comma is ignored
// ("f(1,)" has one argument).
ObjectList* Parser::parse_argument_list() {
  ObjectList* list = ObjectList::make();
  Node* first = parse_sum();
  if (!first) return list;
  list->push(first);
  ObjectList* rest = parse_argument_tail();
  if (!rest) return list;
  rest->insert(first, 0);
  return rest;
}

// argument tail: COMMA argument-list; without the COMMA there is no list and
// nothing is consumed.
ObjectList* Parser::parse_argument_tail() {
  if (!current_is(COMMA)) return nullptr;
  advance_token();
  return parse_argument_list();
}

}  // namespace calc
