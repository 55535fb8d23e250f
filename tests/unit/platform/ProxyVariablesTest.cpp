#include "platform/linux/desktop/ProxyVariables.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace quillmender {
namespace {

TEST(ProxyVariablesTest, AProxyWithoutASchemeIsAnHttpProxy) {
    for (const char *variable :
         {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"}) {
        const auto completed = [variable](const QByteArray &value) {
            qputenv(variable, value);
            completeProxyVariables();
            return qgetenv(variable);
        };
        EXPECT_EQ(completed("proxy.test:3128"), "http://proxy.test:3128");
        EXPECT_EQ(completed(" name:word@127.0.0.1:1 "), "http://name:word@127.0.0.1:1");
        EXPECT_EQ(completed("http://proxy.test:3128"), "http://proxy.test:3128");
        EXPECT_EQ(completed("socks5://proxy.test"), "socks5://proxy.test");
        EXPECT_EQ(completed(""), "");
        qunsetenv(variable);
        completeProxyVariables();
        EXPECT_FALSE(qEnvironmentVariableIsSet(variable));
    }
}

} // namespace
} // namespace quillmender
