#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <vector>

#include "commands/diagram_follower.hpp"

class QTabBar;

namespace zelto {

class Services;
class SpokenText;
class Zelto;

// The diagram of the task and the capital chart, in a window of its own with
// a tab for each. While it is shown it follows the calculator (Follow after
// every key, button and pop-up command) and the list-file readings keep
// their years for the chart; while it is hidden it does nothing at all.
// Dragging or the arrow keys turn the three-dimensional view, Home puts it
// back, Ctrl+S saves the drawing (SVG or PNG by the name's ending). It can be
// resized, the drawing scaled to fit; the calculator's zoom scales it too.
// The calculator's other keys reach the calculator (CalculatorWindow sees
// them first).
class DiagramWindow final : public QWidget {
public:
    DiagramWindow(Zelto& zelto, Services& services, QWidget* calculator);
    ~DiagramWindow() override;

    // Shows the window, raised, and draws what the calculator holds now; the
    // first time beside the calculator, covering none of it nor of avoid, and
    // again when it would now cover one of them.
    void Open(const std::vector<const QWidget*>& avoid = {});
    // The calculator's zoom in percent: the window grows or shrinks with it.
    void FollowZoom(int percent);
    // Looks at the calculator again, when shown; a change is drawn.
    void Follow();

    // The drawing of the current tab as PNG bytes and as SVG text (drawn for
    // the call, so it is up to date whether or not the window is shown).
    // The picture has DiagramWidth x DiagramHeight pixels at the screen's
    // ratio, whatever the window's size.
    QImage Picture();
    std::string Svg();
    // Writes the drawing to a file as the batch mode's --diagram-out does: SVG
    // for ".svg", PNG for ".png", another ending refused; a failure says why
    // it could not be written.
    Result SaveAs(const QString& fileName);
    // Asks for a file name and saves there (Ctrl+S).
    void Save();

    // Read only: a change goes through the window, which then draws anew.
    const DiagramFollower& Follower() const { return follower_; }
    // What a screen reader hears of the drawing.
    QString Description() const;
    QTabBar* Tabs() const { return tabs_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Refreshed();
    const QImage& Drawn();
    QImage DrawnAt(qreal ratio) const;
    // Device pixels per diagram pixel: the drawing as large as fits the window.
    qreal DrawingRatio() const;
    void Turn(double byAzimuth, double byElevation);
    QRect DrawingRect() const;

    Zelto& zelto_;
    Services& services_;
    DiagramFollower follower_;
    QTabBar* tabs_;
    SpokenText* spoken_;
    QPoint dragFrom_;
    QImage drawn_;          // the drawing as last made; null once what it shows changed
    qreal drawnRatio_ = 0;  // device pixels per diagram pixel in drawn_
    int zoom_ = 100;        // the calculator's, in percent
    bool placed_ = false;
};

}  // namespace zelto
