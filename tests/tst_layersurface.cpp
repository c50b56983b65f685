#include "layersurface.h"

#include "descriptors.h"

#include <QTemporaryDir>
#include <QTest>

#include <wayland-server.h>

#include <atomic>
#include <list>
#include <optional>
#include <thread>

namespace {

// A compositor that offers globals of the names it is given, and nothing behind them, to
// whoever lists them; it answers from a thread of its own until it is destroyed.
class ListingCompositor
{
public:
    explicit ListingCompositor(const QList<QByteArray> &globals)
        : _names(globals.begin(), globals.end())
    {
        _display = wl_display_create();
        _socket = wl_display_add_socket_auto(_display);
        for (const QByteArray &name : _names) {
            _interfaces.push_back(wl_interface{name.constData(), 1, 0, nullptr, 0, nullptr});
            wl_global_create(_display, &_interfaces.back(), 1, nullptr,
                             [](wl_client *, void *, uint32_t, uint32_t) {});
        }
        _thread = std::thread([this] {
            wl_event_loop *loop = wl_display_get_event_loop(_display);
            while (!_stop) {
                wl_event_loop_dispatch(loop, 20);
                wl_display_flush_clients(_display);
            }
        });
    }
    ~ListingCompositor()
    {
        _stop = true;
        _thread.join();
        wl_display_destroy(_display);
    }
    ListingCompositor(const ListingCompositor &) = delete;
    ListingCompositor &operator=(const ListingCompositor &) = delete;

    QByteArray socket() const { return _socket; }

private:
    std::list<QByteArray> _names;
    std::list<wl_interface> _interfaces;
    wl_display *_display = nullptr;
    const char *_socket = nullptr;
    std::atomic<bool> _stop = false;
    std::thread _thread;
};

} // namespace

// The question asked before Qt connects: does the compositor offer layer surfaces?
class TestLayerSurface : public QObject
{
    Q_OBJECT

private slots:
    void offeredOnlyWhereTheCompositorSaysSo_data();
    void offeredOnlyWhereTheCompositorSaysSo();
};

void TestLayerSurface::offeredOnlyWhereTheCompositorSaysSo_data()
{
    QTest::addColumn<bool>("compositor");
    QTest::addColumn<QList<QByteArray>>("globals");
    QTest::addColumn<bool>("noStandardInput");
    QTest::addColumn<bool>("offered");

    const QList<QByteArray> ordinary{"wl_compositor", "zxdg_output_manager_v1", "xdg_wm_base"};
    QTest::newRow("among others") << true << ordinary + QList<QByteArray>{"zwlr_layer_shell_v1"}
                                  << false << true;
    QTest::newRow("not among them") << true << ordinary << false << false;
    QTest::newRow("none at all") << true << QList<QByteArray>() << false << false;
    // Started with standard input closed, the probe's socket is descriptor 0.
    QTest::newRow("no standard input")
        << true << QList<QByteArray>{"zwlr_layer_shell_v1"} << true << true;
    QTest::newRow("no compositor there") << false << QList<QByteArray>() << false << false;
}

void TestLayerSurface::offeredOnlyWhereTheCompositorSaysSo()
{
    QFETCH(bool, compositor);
    QFETCH(QList<QByteArray>, globals);
    QFETCH(bool, noStandardInput);
    QFETCH(bool, offered);

    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    std::optional<ListingCompositor> listing;
    if (compositor)
        listing.emplace(globals);
    const QByteArray display = listing ? listing->socket() : QByteArray("wayland-none");

    std::optional<StandardInputClosed> withoutInput;
    if (noStandardInput)
        withoutInput.emplace();
    const qsizetype open = openDescriptors();
    QCOMPARE(LayerSurface::offeredAt(display), offered);
    // The probe lets go of its connection; the compositor's thread, of its own end in its time.
    QVERIFY2(QTest::qWaitFor([open] { return openDescriptors() == open; }),
             "a descriptor was left open");
}

QTEST_GUILESS_MAIN(TestLayerSurface)
#include "tst_layersurface.moc"
