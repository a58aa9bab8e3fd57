// A sibling application for the sharing test: a manager under the application
// name given, signed on when credentials are given, telling what happens on stdout.
#include <QApplication>
#include <QSocketNotifier>
#include <QTextStream>

#include <unistd.h>

#include "ombrixidentitesv1.h"
#include "ombrixnetworkaccessmanagerv1.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2)
        return 2;
    QCoreApplication::setOrganizationName(QStringLiteral("ombrix-tests"));
    QCoreApplication::setApplicationName(args.at(1));
    OmbrixNetworkAccessManagerV1 nam;
    OmbrixIdentitesV1 identity;
    nam.setIdentity(&identity);
    QTextStream out(stdout);
    QObject::connect(&nam, &OmbrixNetworkAccessManagerV1::ssoAuthStatus, [&](int status) {
        out << "status " << status << ' ' << nam.obxGetSSOLogin() << ' ' << identity.obxGetPrenom() << '\n';
        out.flush();
    });
    QObject::connect(&nam, &OmbrixNetworkAccessManagerV1::ssoAuthPropagated, [&](const QString &login) {
        out << "propagated " << login << '\n';
        out.flush();
    });
    // Ends cleanly, removing its socket, when the test closes our standard input.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[64];
        if (read(STDIN_FILENO, buffer, sizeof(buffer)) <= 0)
            app.quit();
    });
    out << "ready\n";
    out.flush();
    if (args.size() >= 4) {
        nam.obxSSOSetLoginPassword(args.at(2), args.at(3));
        nam.obxSSOLogin();
    }
    return app.exec();
}
