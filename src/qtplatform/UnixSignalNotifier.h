#pragma once

#include <QObject>

#include <initializer_list>
#include <vector>

class QSocketNotifier;

namespace qtplatform {

// Turns POSIX signals (SIGTERM, SIGHUP: the system or the desktop ending the program) into a Qt signal in
// the event loop. The handler itself only writes the signal's number into a socket pair; `received` is
// emitted when the event loop reads it; it also sets a flag that work running without the event loop can
// poll. One notifier at a time; its end restores the default handlers.
class UnixSignalNotifier : public QObject {
    Q_OBJECT
public:
    explicit UnixSignalNotifier(std::initializer_list<int> signalNumbers, QObject* parent = nullptr);
    ~UnixSignalNotifier() override;
    UnixSignalNotifier(const UnixSignalNotifier&) = delete;
    UnixSignalNotifier& operator=(const UnixSignalNotifier&) = delete;

    // False when the socket pair or a handler could not be set up (the signals then act as before).
    bool watching() const { return m_watching; }
    // Whether a watched signal has arrived since this notifier was set up, known at once in the handler:
    // work that keeps the event loop waiting (a calculation) polls it.
    bool signalArrived() const;

Q_SIGNALS:
    void received(int signalNumber);

private:
    void readSignal();

    QSocketNotifier* m_notifier = nullptr;
    std::vector<int> m_signals;
    bool m_watching = false;
};

} // namespace qtplatform
