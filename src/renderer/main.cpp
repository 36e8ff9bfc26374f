// ZLVCefRender: the program the browser engine starts for each of its child
// processes (renderers, GPU, utility). Everything is the engine's own work.

#include <QCoreApplication>

namespace QtWebEngineCore {
int processMain(int argc, const char** argv);
}

int main(int argc, const char** argv)
{
    // The engine finds its resources through Qt, which wants an application object.
    QCoreApplication application(argc, const_cast<char**>(argv));
    return QtWebEngineCore::processMain(argc, argv);
}
