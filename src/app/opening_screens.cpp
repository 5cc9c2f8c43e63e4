#include "app/opening_screens.h"

// These screens are not drawn yet: each returns at once.
void ShowSplash(int, int) {}
void CheckMouseDriver(int, int) {}
void ShowWaitBox(int, int) {}
void ConfirmExit(int, int, int, int, const ShortText&, const ShortText&, const ShortText&,
                 const ShortText&) {}
