// The floor of bench/startup.py: the least a Qt 6 Widgets program does to
// show a window like pmVexa's main window, a menu bar of five menus over a
// 442 x 442 client painted in one colour. With PMVEXA_STARTUP_TRACE set it
// writes "startup first-paint NANOSECONDS" (the wall clock) once the client
// has painted, as pmVexa's layer does.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

void mark(const char* phase) {
  if (std::getenv("PMVEXA_STARTUP_TRACE") == nullptr) return;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::fprintf(stderr, "startup %s %lld\n", phase,
               static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
  std::fflush(stderr);
}

class Client : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 128, 128));
    static bool painted = false;
    if (painted) return;
    painted = true;
    mark("first-paint");
  }
};

}  // namespace

int main(int argc, char** argv) {
  mark("main");
  QApplication app(argc, argv);
  mark("display");
  QMainWindow window;
  window.setWindowTitle("floor");
  for (const char* title : {"Файл", "Правка", "Вид", "Опции", "Помощь"}) {
    window.menuBar()->addMenu(QString::fromUtf8(title))->addAction("item");
  }
  auto* client = new Client;
  client->setFixedSize(442, 442);
  window.setCentralWidget(client);
  mark("window");
  window.show();
  return app.exec();
}
