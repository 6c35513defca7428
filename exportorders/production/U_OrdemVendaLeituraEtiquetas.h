// TF_OrdemVendaLeituraEtiquetas: moves boxes from one export order to another by reading their labels.
// A barcode reader on a serial port sends one barcode per line (or the user types it with "Manual"); a
// box label moves that box, a pallet label (or a box on a pallet) moves the whole pallet, each written at
// once, and the window counts the boxes moved. Every refusal goes to the label message window, which
// confirms itself after Timer2 when the company's production parameters ask for it. A record editor used
// as a plain window: it edits no dataset and closes without a question.
#pragma once

#include "framework/windows/C_DetailGrid5.h"

#include <QString>

#include <memory>
#include <optional>

class QLabel;
class QTimer;

namespace zelta::serial {
class LinePacket;
class SerialPort;
} // namespace zelta::serial

namespace zelta::widgets {
class CheckBox;
class Edit;
} // namespace zelta::widgets

namespace zelta::exportorders {

class TF_ImpressaoEtiquetasMensagem;

class TF_OrdemVendaLeituraEtiquetas : public windows::TF_DetailGrid5
{
    Q_OBJECT
public:
    // The transfer window's choice: the two orders and the product as it shows it (its code, "-" and its
    // description).
    TF_OrdemVendaLeituraEtiquetas(double origem, double destino, const QString &produto, QWidget *owner = nullptr);
    ~TF_OrdemVendaLeituraEtiquetas() override;

    double OrdemVendaOrigem = 0;
    double OrdemVendaDestino = 0;

    QLabel *lblOrigem;
    QLabel *lblDestino;
    QLabel *lblProduto;
    widgets::Edit *EdtCodBar;
    widgets::CheckBox *checkManual;
    QLabel *lblTotalCaixas;
    QToolButton *B_Configurar;
    serial::SerialPort *ComPortLeitor;
    serial::LinePacket *ComDataPacketLeitor;
    QTimer *Timer2;

    // The message window of the refusals; null until the window is shown.
    TF_ImpressaoEtiquetasMensagem *mensagem() const { return m_mensagem.get(); }

    void FormShow() override;
    void FormKeyPress(QChar &Key) override;
    void B_ConfigurarClick();
    void checkManualClick();
    void EdtCodBarExit();
    void ComDataPacketLeitorPacket(const QString &Str);
    void ComPortLeitorLost();
    void Timer2Timer();

private:
    struct LayoutField;
    struct Pallet;

    void readParameters();
    // Opens the reader's port with the workstation's settings, once.
    void abrePorta();
    void limpaPorta();
    void leCodigoBarras(const QString &texto);
    void lePallet();
    void leCaixa();
    void transfereCaixa(double idLoteEntrada);
    void transferePallet();
    void somaCaixas(qint64 caixas);
    // Shows a refusal in the message window with only "&OK".
    void mostraMensagem(const QString &principal, const QString &detalhe = {});
    // Whether `codigo` names, as a number, the product the transfer window was given.
    bool mesmoProduto(const QString &codigo) const;
    std::optional<LayoutField> campoLayout(const QString &coluna) const;
    std::optional<Pallet> buscaPallet(const QString &idPallet) const;

    bool m_mensagemAutomatica = false;
    bool m_imprimeEmpresa = false;
    std::unique_ptr<TF_ImpressaoEtiquetasMensagem> m_mensagem;

    QString DadosEntrada;
    QString numero_caixa;
    QString numero_pallet;
    qint64 tot_caixas = 0;
};

} // namespace zelta::exportorders
