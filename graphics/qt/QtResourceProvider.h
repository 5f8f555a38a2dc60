#pragma once

#include "graphics/ResourceProvider.h"

class QString;

// Resources compiled in with the Qt resource system, at ":/TYPE/ID" (":/PNG/131").
class QtResourceProvider final : public ResourceProvider {
public:
    [[nodiscard]] std::optional<std::vector<std::byte>> Find(std::string_view type,
                                                             std::uint16_t id) const override;
};

// The bytes of the compiled-in resource at `path` (":/ICON/128/16"); none when there is no such resource.
[[nodiscard]] std::optional<std::vector<std::byte>> ReadResource(const QString& path);
