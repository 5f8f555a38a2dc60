#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The program's own resources, addressed by type ("PNG", "JPG") and number.
class ResourceProvider {
public:
    virtual ~ResourceProvider() = default;

    // None when there is no such resource.
    [[nodiscard]] virtual std::optional<std::vector<std::byte>> Find(std::string_view type,
                                                                     std::uint16_t id) const = 0;

protected:
    ResourceProvider() = default;
    ResourceProvider(const ResourceProvider&) = default;
    ResourceProvider& operator=(const ResourceProvider&) = default;
};
