#pragma once

#include <QObject>

#include <string>

class QLocalServer;

namespace qtplatform {

// How a second start of the program asks the running one to come to the front: the running program listens
// on a local socket named after the lock file it holds (only its user may connect), and a second start that
// finds the lock taken sends one request there. Whether the window then really comes to the front is the
// desktop's decision.
class FrontRequests : public QObject {
    Q_OBJECT
public:
    // Listens for requests to the holder of the lock file `lockPath`; a socket a killed holder left behind
    // is replaced (whoever holds the lock is the only one to listen).
    explicit FrontRequests(const std::string& lockPath, QObject* parent = nullptr);

    bool listening() const;
    // Asks the program listening for `lockPath` to come to the front; false when nobody took the request.
    static bool send(const std::string& lockPath);

Q_SIGNALS:
    void requested();

private:
    QLocalServer* m_server;
};

} // namespace qtplatform
