// SPDX-License-Identifier: MIT
// The floor for a Qt Widgets program of this shape: a frameless picture window mapped at once,
// then, 1200 ms later, a main window with a menu bar and seven tabs of a few controls each.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>
#include <ctime>

static double nowMs() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel splash;
    splash.setWindowFlags(Qt::FramelessWindowHint);
    QPixmap pix(401, 248);
    pix.fill(Qt::darkBlue);
    splash.setPixmap(pix);
    splash.show();
    QMainWindow* main = nullptr;
    QTimer::singleShot(1200, [&] {
        std::printf("timer2 %.1f\n", nowMs());
        std::fflush(stdout);
        main = new QMainWindow;
        main->setWindowTitle("Floor");
        for (auto m : {"&File", "&View", "&Reference", "&Help"})
            main->menuBar()->addMenu(m)->addAction("&Item");
        auto* tabs = new QTabWidget;
        for (int i = 0; i < 7; ++i) {
            auto* page = new QWidget;
            auto* l = new QVBoxLayout(page);
            for (int j = 0; j < 4; ++j) {
                l->addWidget(new QLineEdit);
                l->addWidget(new QLabel("Result"));
            }
            l->addWidget(new QPushButton("&Calculate"));
            tabs->addTab(page, QString("Page %1").arg(i + 1));
        }
        main->setCentralWidget(tabs);
        main->resize(480, 330);
        splash.hide();
        main->show();
    });
    return app.exec();
}
