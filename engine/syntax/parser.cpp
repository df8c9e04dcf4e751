// The grammar, with one token of lookahead (kind names stand for tokens;
// "any" is one token of whatever kind, taken unseen):
//
//   input          = sum EOF
//   sum            = product {(PLUS | MINUS) product}     left-associative
//   product        = unary {(MULT | DIV) unary}           left-associative
//   unary          = (PLUS | MINUS) unary                 made 0 + x or 0 - x
//                  | primary
//   primary        = LEFT_PARENT sum any
//                  | IDENTIFIER [call-arguments]          a FUNC node with them
//                  | NUMBER
//   call-arguments = LEFT_PARENT argument-list any
//   argument-list  = empty | sum [COMMA argument-list]
//
// A rule may give no tree, and it is lenient in fixed ways:
// - RIGHT_PARENT or EOF where a primary starts gives no tree and consumes
//   nothing; no tree at all gives the result 0.
// - an operator (or a sign) whose operand gives no tree stays consumed and
//   is dropped: "2*" is 2, "-" is no tree.
// - the "any" after a parenthesized sum or an argument list is taken
//   whatever it is, so missing closing parentheses at the end pass.
// - an argument list ends at the first argument that gives no tree, so a
//   trailing comma is ignored ("f(1,)" has one argument).
// - MULT, DIV or COMMA where a primary starts, or a token left before EOF,
//   is "Invalid expression".
#include "syntax/parser.h"

#include "objects/error_message.h"
#include "objects/number.h"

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
      source_chars(nullptr),
      source_length(0),
      token_slots(nullptr),
      last_token(0) {}

// input, from the text: the token list first, then the grammar over it.
Node* Parser::parse(StringPtr text, std::int32_t length) {
  tokenize(text, length);
  return parse_input();
}

void Parser::tokenize(StringPtr text, std::int32_t length) {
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

// input = sum EOF
Node* Parser::parse_input() {
  Node* tree = parse_sum();
  if (!current_is(EOF_TOKEN)) raise_invalid_expression();
  return tree;
}

// unary = (PLUS | MINUS) unary | primary. Small, so that the product loop
// takes its commonest case, a number, without a call.
inline Node* Parser::parse_unary() {
  Node* token = current_token();
  if (token->kind == NUMBER) return advance_token();  // what primary does with it
  if (!is_sum_operator(token->kind)) return parse_primary();
  return parse_signed(token->kind);
}

// The (PLUS | MINUS) unary branch of unary: 0 + x or 0 - x.
Node* Parser::parse_signed(TokenKind sign) {
  advance_token();
  Node* operand = parse_unary();
  if (!operand) return nullptr;
  Number* zero_value = new Number(0.0);
  Node* zero = new Node(NUMBER, zero_value, nullptr);
  return new Node(sign, zero, operand);
}

// product = unary {(MULT | DIV) unary}. The product's loop is out of line
// and the sum's is not, so a sum of plain numbers runs without a call per
// term.
inline Node* Parser::parse_product() {
  Node* left = parse_unary();
  if (!left) return nullptr;
  const TokenKind op = current_token()->kind;
  return is_product_operator(op) ? parse_product_operators(left, op) : left;
}

// The {(MULT | DIV) unary} loop of product, from `op`, the operator found
// after the first operand.
[[gnu::noinline]] Node* Parser::parse_product_operators(Node* left, TokenKind op) {
  do {
    advance_token();
    Node* right = parse_unary();
    if (!right) return left;
    left = new Node(op, left, right);
    op = current_token()->kind;
  } while (is_product_operator(op));
  return left;
}

// sum = product {(PLUS | MINUS) product}
inline Node* Parser::parse_sum() {
  Node* left = parse_product();
  if (!left) return nullptr;
  TokenKind op = current_token()->kind;
  while (is_sum_operator(op)) {
    advance_token();
    Node* right = parse_product();
    if (!right) return left;
    left = new Node(op, left, right);
    op = current_token()->kind;
  }
  return left;
}

// primary = LEFT_PARENT sum any | IDENTIFIER [call-arguments] | NUMBER.
// A NUMBER never gets here: unary takes it first.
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
    case EOF_TOKEN: return nullptr;
    case IDENTIFIER: {
      advance_token();
      ObjectList* arguments = parse_call_arguments();
      if (!arguments) return token;
      return new Node(FUNC, token->left.ptr, arguments);
    }
    default: raise_invalid_expression();
  }
}

// The arguments of one call parsed so far, in source order, linked through
// the levels of the argument list's recursion.
struct ArgumentLink {
  Node* tree;
  ArgumentLink* next;
};
struct ArgumentChain {
  ArgumentLink* first;
  ArgumentLink* last;
  std::int32_t count;

  void append(ArgumentLink* link) {
    (last ? last->next : first) = link;
    last = link;
    ++count;
  }
  // Pushes them all, in order: the list's slots double at the same counts
  // as when each argument is put in front of the list of those after it,
  // but in linear time.
  ObjectList* fill(ObjectList* list) const {
    ArgumentLink* link = first;
    for (std::int32_t i = 0; i < count; ++i, link = link->next) list->push(link->tree);
    return list;
  }
};

// call-arguments = LEFT_PARENT argument-list any. Without the LEFT_PARENT
// there is no list and nothing is consumed.
ObjectList* Parser::parse_call_arguments() {
  if (!current_is(LEFT_PARENT)) return nullptr;
  advance_token();
  ArgumentChain parsed = {nullptr, nullptr, 0};
  ObjectList* arguments = parse_argument_list(parsed);
  advance_token();
  return arguments;
}

// argument-list = empty | sum [COMMA argument-list]. Right-recursive: every
// level makes a list, the arguments are linked through the levels, and the
// last level's list takes them all in order.
ObjectList* Parser::parse_argument_list(ArgumentChain& parsed) {
  ObjectList* list = ObjectList::make();
  ArgumentLink link = {parse_sum(), nullptr};
  if (!link.tree) return parsed.fill(list);
  if (parsed.count == 0 && !current_is(COMMA)) {  // the commonest call: one argument
    list->push(link.tree);
    return list;
  }
  parsed.append(&link);
  ObjectList* rest = parse_argument_tail(parsed);
  return rest ? rest : parsed.fill(list);
}

// The [COMMA argument-list] part of argument-list; without the COMMA there
// is no list and nothing is consumed.
ObjectList* Parser::parse_argument_tail(ArgumentChain& parsed) {
  if (!current_is(COMMA)) return nullptr;
  advance_token();
  return parse_argument_list(parsed);
}

}  // namespace calc
