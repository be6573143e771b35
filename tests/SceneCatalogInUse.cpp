// Linked into every test executable of the game: the tests play scenes that go on to others by
// name, so the game's catalog is in use from the start, as the launcher and the Java side's
// load hook put it in use before the first scene. A test that puts a table of its own in use
// puts the catalog back when it ends.
#include "app/SceneCatalog.hpp"

namespace {
const bool kCatalogInUse = (useSceneCatalog(), true);
} // namespace
