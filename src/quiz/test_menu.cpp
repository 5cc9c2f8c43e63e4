#include "quiz/test_menu.h"

// The quizzes are not built yet.
void RunTestMenu() {}
