// The stored settings file: any bytes must read as settings or be refused; what is read must
// write back to a file that reads as the same settings.
#include "services/SettingsFile.hpp"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace stagekit;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto values = settings::parse(text);
    if (!values) return 0;
    auto again = settings::parse(settings::write(*values));
    if (!again || *again != *values) std::abort();
    return 0;
}
