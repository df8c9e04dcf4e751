#include "objects/error_message.h"

#include "objects/error_trap.h"

namespace calc {

void raise_error(StringPtr message) { raise_text(message.text()); }

StringPtr MessagePiece::start() const {
  switch (kind) {
    case LITERAL_PIECE: return StringPtr::from_text(literal);
    case OBJECT_PIECE: return StringPtr::from_object(object);
    default: return StringPtr::from_text("").concat(number);
  }
}

StringPtr MessagePiece::append_to(StringPtr message) const {
  if (kind == NUMBER_PIECE) return message.concat(number);
  return message.concat(start());
}

void raise_message(std::initializer_list<MessagePiece> pieces) {
  const MessagePiece* piece = pieces.begin();
  StringPtr message = piece->start();
  for (++piece; piece != pieces.end(); ++piece) message = piece->append_to(message);
  raise_error(message);
}

}  // namespace calc
