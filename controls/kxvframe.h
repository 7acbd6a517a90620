#pragma once
// The zoom interface of frames that show a document whose content can be zoomed (the data
// sheet, the workbook viewer): the zoom position in percent, a support flag and a notify hook.

#include <functional>

class TKXVFrame {
public:
    virtual ~TKXVFrame() = default;
    // The zoom position in percent; the base answers 100.
    virtual int GetContentZoomPosition() { return 100; }
    // Sets the zoom position; the base keeps it in `FZoomFaktor`.
    virtual void SetContentZoomPosition(int wert) { FZoomFaktor = wert; }
    // Whether the content can be zoomed; the base answers yes.
    virtual bool IsContentZoomSupport() { return true; }
    // Raises `OnUpdateContentZoomState` when it is set.
    void DoUpdateContentZoomState()
    {
        if (OnUpdateContentZoomState)
            OnUpdateContentZoomState();
    }
    // Called when the zoom state changed.
    std::function<void()> OnUpdateContentZoomState;

protected:
    int FZoomFaktor = 100; // the last zoom position set
};
