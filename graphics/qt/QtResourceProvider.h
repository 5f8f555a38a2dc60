#pragma once

#include "graphics/ResourceProvider.h"

// Resources compiled in with the Qt resource system, at ":/TYPE/ID" (":/PNG/131").
class QtResourceProvider final : public ResourceProvider {
public:
    [[nodiscard]] std::optional<std::vector<std::byte>> Find(std::string_view type,
                                                             std::uint16_t id) const override;
};
