#pragma once

// A view of the calendar document, told when the shown year or display mode changed.
class DocumentObserver {
public:
    virtual void OnDocumentUpdate() = 0;

protected:
    ~DocumentObserver() = default;
};
