// The messages that quote a name or a character, built as one chain of
// StringPtr concatenations. Every literal piece becomes its own arena String
// just before it is appended, so a message costs the same arena bytes
// whichever caller builds it (and the limits of deep inputs depend on them).
#pragma once

#include <cstdint>
#include <initializer_list>

#include "objects/string_object.h"

namespace calc {

class MessagePiece {
 public:
  MessagePiece(const char* text) : kind(LITERAL_PIECE), literal(text) {}
  MessagePiece(const Object* named) : kind(OBJECT_PIECE), object(named) {}  // its to_string, no copy for a String
  MessagePiece(std::int32_t value) : kind(NUMBER_PIECE), number(value) {}

  // The message so far followed by this piece.
  StringPtr append_to(StringPtr message) const;
  // This piece alone, as the start of a message.
  StringPtr start() const;

 private:
  enum Kind { LITERAL_PIECE, OBJECT_PIECE, NUMBER_PIECE } kind;
  union {
    const char* literal;
    const Object* object;
    std::int32_t number;
  };
};

// Raises the calculation error whose text is `message`.
[[noreturn]] void raise_error(StringPtr message);

// Raises the calculation error whose text is the pieces in order.
[[noreturn]] void raise_message(std::initializer_list<MessagePiece> pieces);

}  // namespace calc
