#pragma once

#include "graphics/ImageDecoder.h"
#include "graphics/ResourceProvider.h"

#include <cstdio>
#include <map>
#include <string>
#include <utility>

// A picture that knows only its size and where it was cut from.
class FakeBitmap final : public Bitmap {
public:
    FakeBitmap(unsigned width, unsigned height, int originX = 0, int originY = 0)
        : m_width(width), m_height(height), m_originX(originX), m_originY(originY) {}
    [[nodiscard]] unsigned Width() const override { return m_width; }
    [[nodiscard]] unsigned Height() const override { return m_height; }
    [[nodiscard]] bool IsOpaque() const override { return opaque; }
    [[nodiscard]] std::unique_ptr<Bitmap> Clone() const override {
        return std::make_unique<FakeBitmap>(*this);
    }
    [[nodiscard]] std::unique_ptr<Bitmap> CloneArea(int x, int y, int width, int height) const override {
        if (width <= 0 || height <= 0 || x < 0 || y < 0 || x + width > static_cast<int>(m_width) ||
            y + height > static_cast<int>(m_height))
            return nullptr;
        return std::make_unique<FakeBitmap>(width, height, m_originX + x, m_originY + y);
    }
    [[nodiscard]] int OriginX() const { return m_originX; }
    [[nodiscard]] int OriginY() const { return m_originY; }

    bool opaque = false;

private:
    unsigned m_width, m_height;
    int m_originX, m_originY;
};

// Decodes the text "WxH" into a picture of that size; anything else gives 0 x 0.
class FakeDecoder final : public ImageDecoder {
public:
    [[nodiscard]] std::unique_ptr<Bitmap> Decode(std::span<const std::byte> bytes) const override {
        const std::string text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        unsigned width = 0;
        unsigned height = 0;
        char by = 0;
        if (std::sscanf(text.c_str(), "%u%c%u", &width, &by, &height) != 3 || by != 'x')
            return std::make_unique<FakeBitmap>(0, 0);
        return std::make_unique<FakeBitmap>(width, height);
    }
};

class FakeResources final : public ResourceProvider {
public:
    void Add(std::string type, std::uint16_t id, const std::string& content) {
        const auto* first = reinterpret_cast<const std::byte*>(content.data());
        m_items[{std::move(type), id}] = std::vector<std::byte>(first, first + content.size());
    }
    [[nodiscard]] std::optional<std::vector<std::byte>> Find(std::string_view type,
                                                             std::uint16_t id) const override {
        const auto found = m_items.find({std::string(type), id});
        if (found == m_items.end())
            return std::nullopt;
        return found->second;
    }

private:
    std::map<std::pair<std::string, std::uint16_t>, std::vector<std::byte>> m_items;
};
