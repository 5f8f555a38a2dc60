#pragma once

#include <memory>

// A decoded picture with its pixel size. A picture whose bytes did not decode is 0 x 0 and draws nothing.
class Bitmap {
public:
    virtual ~Bitmap() = default;

    [[nodiscard]] virtual unsigned Width() const = 0;
    [[nodiscard]] virtual unsigned Height() const = 0;
    // Every pixel fully opaque: drawn, the picture hides whatever lies beneath it.
    [[nodiscard]] virtual bool IsOpaque() const = 0;
    // An independent copy.
    [[nodiscard]] virtual std::unique_ptr<Bitmap> Clone() const = 0;
    // A new picture holding that area; null when the area is empty or not inside the picture.
    [[nodiscard]] virtual std::unique_ptr<Bitmap> CloneArea(int x, int y, int width, int height) const = 0;

protected:
    Bitmap() = default;
    Bitmap(const Bitmap&) = default;
    Bitmap& operator=(const Bitmap&) = default;
};
