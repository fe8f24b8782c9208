// The numbers AT-SPI2 gives roles, states and relations on the bus.
#pragma once

#include <array>
#include <cstdint>

#include "platform/user/accessible.h"

namespace accessibility {

inline constexpr std::uint32_t kRoleApplication = 75;
inline constexpr std::uint32_t kRelationLabelFor = 1;
inline constexpr std::uint32_t kRelationLabelledBy = 2;
std::uint32_t AtspiRole(user::AccessibleRole role);
// The two 32-bit words of the bus's state set.
std::array<std::uint32_t, 2> AtspiStates(std::uint32_t states);
// The bit of the bus's state set a state turns into, with its name in events.
struct AtspiStateName {
    int bit;
    const char* name;
};
AtspiStateName AtspiState(user::AccessibleState state);

}  // namespace accessibility
