/*
 * Turns the command line into settings and runs the game with or without a window. Bad arguments
 * print the error and usage to stderr and return 2; help goes to stdout and returns 0.
 */
#include <iostream>
#include <string>
#include <vector>

#include "platform/app/Headless.h"
#include "platform/app/Player.h"
#include "platform/app/Settings.h"
#include "shell/GameModules.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv, argv + argc);
  eng::Settings s;
  std::string err;
  if (!eng::ParseSettings(args, s, err)) {
    std::cerr << "busrace: " << err << "\n" << eng::Usage();
    return 2;
  }
  if (s.help) {
    std::cout << eng::Usage();
    return 0;
  }
  const std::vector<eng::RegisterFn> game = GameModules();
  return s.headless ? eng::RunHeadless(s, game) : eng::RunPlayer(s, game);
}
