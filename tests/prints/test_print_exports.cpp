// The C boundary of the print exports: whatever the print throws stays in the library and is kept as
// the last export error; the silent abort leaves "Operation aborted".
#include "PrintFixture.h"
#include "contract/U_CertificadoInspecaoAvulsa.h"
#include "library/ExportBoundary.h"
#include "library/PrintExports.h"
#include "platform/data/Abort.h"

namespace zelta::prints {
namespace {

using host::TF_CertificadoInspecaoAvulsa;

class PrintExportTest : public testing::PrintTest
{
protected:
    QString lastError() const { return QString::fromUtf8(library::lastExportError()); }

    TF_CertificadoInspecaoAvulsa window{testing::DatabaseName};
};

TEST_F(PrintExportTest, NoExceptionCrossesTheBoundary)
{
    EXPECT_NO_THROW(ex_impressao_certificado_sanitario_avulso_quintara(nullptr));
    EXPECT_EQ(lastError(),
              QStringLiteral("ex_impressao_certificado_sanitario_avulso_quintara: no window was given to print on"));

    TF_CertificadoInspecaoAvulsa *empty = nullptr;
    EXPECT_NO_THROW(ex_impressao_guia_transito_avulso_quintara(&empty));
    EXPECT_TRUE(lastError().startsWith(QLatin1String("ex_impressao_guia_transito_avulso_quintara: no window")));

    // The print fails on a dataset the host did not open.
    window.prepareForPrint(1);
    window.Q_Certificado_Avulsa->close();
    TF_CertificadoInspecaoAvulsa *variable = &window;
    EXPECT_NO_THROW(ex_impressao_guia_transito_avulso_quintara(&variable));
    EXPECT_EQ(lastError(),
              QStringLiteral(
                  "ex_impressao_guia_transito_avulso_quintara: Cannot perform this operation on a closed dataset"));
}

TEST_F(PrintExportTest, SilentAbortEndsThePrintQuietly)
{
    window.prepareForPrint(1);
    window.Q_Certificado_Avulsa->beforeScroll = [](data::DataSet &) { data::silentAbort(); };
    TF_CertificadoInspecaoAvulsa *variable = &window;
    EXPECT_NO_THROW(ex_impressao_certificado_sanitario_avulso_quintara(&variable));
    EXPECT_EQ(lastError(), QStringLiteral("ex_impressao_certificado_sanitario_avulso_quintara: Operation aborted"));
    EXPECT_TRUE(responder.asked().isEmpty());

    window.Q_Certificado_Avulsa->beforeScroll = nullptr;
    ex_impressao_certificado_sanitario_avulso_quintara(&variable);
    EXPECT_TRUE(lastError().isEmpty());
    EXPECT_EQ(variable, &window); // the host's variable is handed on, not changed
}

} // namespace
} // namespace zelta::prints
