#pragma once
// The test menu and the quizzes.

void RunTestMenu();
