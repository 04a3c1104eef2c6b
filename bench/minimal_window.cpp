// The yardstick of bench/startup.sh: a Qt Widgets window of 40 buttons and
// three text fields, about the size of the calculator, built from the same Qt.
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("minimal");
    window.setFixedSize(340, 250);
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::blue);
    window.setPalette(palette);
    auto* grid = new QGridLayout(&window);
    for (int i = 0; i < 3; ++i) grid->addWidget(new QLabel("0", &window), i, 4, 1, 4);
    for (int i = 0; i < 40; ++i)
        grid->addWidget(new QPushButton(QString::number(i), &window), 3 + i / 8, i % 8);
    window.show();
    return app.exec();
}
