// Every test that runs the main menu runs it with the program's own
// actions for its letters, as main() gives them.
#include <gtest/gtest.h>

#include "menu_actions.h"

namespace menu_actions_installed {
namespace {

class ProgramMenuActions : public ::testing::Environment {
public:
    void SetUp() override { InstallMenuActions(); }
};

[[maybe_unused]] ::testing::Environment* const kInstalled =
    ::testing::AddGlobalTestEnvironment(new ProgramMenuActions);

}  // namespace
}  // namespace menu_actions_installed
