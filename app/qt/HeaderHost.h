#pragma once

#include "header/HeaderController.h"
#include "header/HeaderElement.h"

#include <cstdint>
#include <string>

// What assistive technology needs of the window that shows the header: the controller to read, the band's
// text, and the window's own way to act on an element or focus it.
class HeaderHost {
public:
    [[nodiscard]] virtual const HeaderController& Header() const = 0;
    // What the tool band says now.
    [[nodiscard]] virtual std::u16string NoteText() const = 0;
    // The maximise button shows its restore face.
    [[nodiscard]] virtual bool ShowsRestore() const = 0;
    // Does what a click on the element does; `year` picks the year for the year selector.
    virtual void Activate(HeaderElement element, std::int32_t year) = 0;
    // Gives the element keyboard focus with a visible ring, as Tab does.
    virtual void FocusElement(HeaderElement element, std::int32_t year) = 0;

protected:
    HeaderHost() = default;
    ~HeaderHost() = default;
    HeaderHost(const HeaderHost&) = default;
    HeaderHost& operator=(const HeaderHost&) = default;
};
