// The parties of an export order's header (importer, consignee, notify party, forwarder, agent, buyer):
// where each one's name and entity are read, and the texts that name its role. The sale tab's exit steps
// and the validation on save share this table.
#pragma once

#include "platform/data/Variant.h"

#include <QString>

#include <array>
#include <optional>

namespace zelta::exportorders {

struct OrderParty
{
    const char *codeField;  // the order's code field
    const char *nameField;  // the order's name field the exit fills
    const char *table;      // where the code is looked up
    const char *nameColumn; // the name in that table
    const char *keyColumn;  // the code's column in that table
    bool codeIsEntity;      // the code itself is the entity (the buyer)
    const char *role;       // "Importador", as the messages name it
};

enum PartyIndex { Importer, Consignee, NotifyParty, Forwarder, Agent, Buyer };

// clang-format off
inline constexpr std::array<OrderParty, 6> OrderParties{{
    {"CODIGO_CLIENTE",       "RAZAO_SOCIAL_CLIENTE",       "zelta_fin.cliente",       "razao_social", "codigo_cliente",       false, "Importador"},
    {"CODIGO_CONSIGNATARIO", "RAZAO_SOCIAL_CONSIGNATARIO", "zelta_fin.cliente",       "razao_social", "codigo_cliente",       false, "Consignatário"},
    {"CODIGO_NOTIFICADO",    "RAZAO_SOCIAL_NOTIFICADO",    "zelta_fin.cliente",       "razao_social", "codigo_cliente",       false, "Notificador"},
    {"CODIGO_DESPACHANTE",   "RAZAO_SOCIAL_DESPACHANTE",   "zelta_mat.fornecedor",    "razao_social", "codigo_fornecedor",    false, "Despachante"},
    {"CODIGO_AGENTE",        "RAZAO_SOCIAL_AGENTE",        "zelta_fin.representante", "razao_social", "codigo_representante", false, "Agente"},
    {"CODIGO_COMPRADOR",     "NOME_COMPRADOR",             "zelta_ven.entidade",      "nome",         "id_entidade",          true,  "Comprador"},
}};
// clang-format on

// The party's name for a code; Null when no row has the code.
data::Variant partyName(const OrderParty &party, const data::Variant &code);
// The party's entity for a code; nullopt when no row has the code or its row has no entity.
std::optional<double> partyEntity(const OrderParty &party, const data::Variant &code);
// "Atenção! Esse Importador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "
QString inactivePartyMessage(const OrderParty &party);
// "Atenção! Importador não cadastrado no Sistema. Por favor verifique!"
QString unknownPartyMessage(const OrderParty &party);

// A number written into a statement's text: the value as a plain integer ("1234"); anything that is not
// a whole number is refused with an error naming `what`.
QString sqlInteger(const data::Variant &value, const QString &what);

} // namespace zelta::exportorders
