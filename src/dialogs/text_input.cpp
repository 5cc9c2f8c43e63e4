#include "dialogs/text_input.h"

// The dialog is not built yet: it is cancelled at once.
ShortText SearchDialog(int, int, int, int, int, int, int, const ShortText&, const ShortText&,
                       const ShortText& start) {
  return start;
}
