// The grammar, one function per rule, each with its one-line rule (kind
// names stand for tokens); sum and product share one loop, driven by the
// table of binary levels. Unary comes before them because they take it
// inline. It is lenient in fixed ways: missing closing
// parentheses at the end, an operator without a right operand, a trailing
// comma in an argument list, and the token after a parenthesized sum or an
// argument list is consumed whatever it is.
#include "syntax/parser.h"

#include "objects/error_message.h"
#include "objects/number.h"

namespace calc {

namespace {

[[noreturn]] void raise_invalid_expression() { raise_error(StringPtr::from_text("Invalid expression")); }

// The binary levels, loosest first. Each is `operand {operator operand}`,
// left-associative, with one range of token kinds for its operators; the
// operand is the next level, and the last level's is unary.
struct OperatorRange {
  TokenKind first;
  TokenKind last;
};
enum BinaryLevel { SUM_LEVEL, PRODUCT_LEVEL, BINARY_LEVEL_COUNT };
constexpr OperatorRange BINARY_OPERATORS[BINARY_LEVEL_COUNT] = {
    {PLUS, MINUS},  // sum
    {MULT, DIV},    // product
};

template <int LEVEL>
bool is_operator_of(TokenKind kind) {
  return kind >= BINARY_OPERATORS[LEVEL].first && kind <= BINARY_OPERATORS[LEVEL].last;
}

// A prefix sign is one of the sum's operators.
bool is_sign(TokenKind kind) { return is_operator_of<SUM_LEVEL>(kind); }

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
  if (!is_sign(token->kind)) return parse_primary();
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

// sum: product {(PLUS | MINUS) product}, left-associative
// product: unary {(MULT | DIV) unary}, left-associative
// Both are levels of BINARY_OPERATORS, parsed by the templates below.
Node* Parser::parse_sum() { return parse_binary<SUM_LEVEL>(); }

// One binary level: its first operand, then its loop. The outermost
// level (sum) keeps its loop inline, the inner ones call theirs, so a sum
// of plain numbers runs without a call per term and the sum's loop stays
// small.
template <int LEVEL>
inline Node* Parser::parse_binary() {
  Node* left = parse_operand<LEVEL>();
  if (!left) return nullptr;
  const TokenKind op = current_token()->kind;
  if (!is_operator_of<LEVEL>(op)) return left;
  if constexpr (LEVEL == SUM_LEVEL) {
    return parse_operators<LEVEL>(left, op);
  } else {
    return parse_operators_out_of_line<LEVEL>(left, op);
  }
}

template <int LEVEL>
inline Node* Parser::parse_operand() {
  if constexpr (LEVEL + 1 < BINARY_LEVEL_COUNT) {
    return parse_binary<LEVEL + 1>();
  } else {
    return parse_unary();
  }
}

// The {operator operand} repetitions of a level, after its first operand
// and at `op`, the current token, one of its operators. An operator whose
// operand is missing stays consumed and is dropped.
template <int LEVEL>
[[gnu::always_inline]] inline Node* Parser::parse_operators(Node* left, TokenKind op) {
  do {
    advance_token();
    Node* right = parse_operand<LEVEL>();
    if (!right) return left;
    left = new Node(op, left, right);
    op = current_token()->kind;
  } while (is_operator_of<LEVEL>(op));
  return left;
}

template <int LEVEL>
[[gnu::noinline]] Node* Parser::parse_operators_out_of_line(Node* left, TokenKind op) {
  return parse_operators<LEVEL>(left, op);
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

// call arguments: LEFT_PARENT argument-list any-token; the last token is
// taken whatever it is, as in primary; without the LEFT_PARENT there is no
// list and nothing is consumed.
ObjectList* Parser::parse_call_arguments() {
  if (!current_is(LEFT_PARENT)) return nullptr;
  advance_token();
  ArgumentChain parsed = {nullptr, nullptr, 0};
  ObjectList* arguments = parse_argument_list(parsed);
  advance_token();
  return arguments;
}

// argument list: empty | sum [argument tail], right-recursive; it ends at
// the first argument that gives no tree, so a trailing comma is ignored
// ("f(1,)" has one argument). Every level makes a list; the last level's
// holds all the arguments.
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

// argument tail: COMMA argument-list; without the COMMA there is no list and
// nothing is consumed.
ObjectList* Parser::parse_argument_tail(ArgumentChain& parsed) {
  if (!current_is(COMMA)) return nullptr;
  advance_token();
  return parse_argument_list(parsed);
}

}  // namespace calc
