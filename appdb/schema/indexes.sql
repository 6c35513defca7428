-- Indexes of the export order list: its correlated subqueries (invoices and containers per order, the
-- product names of the items, the latest DUZA queue row) and its filter by company and category, whose rows
-- the index gives in the list's order (newest first) so that no sort holds back the first rows.
CREATE INDEX ZELTA_VEN.IX_INVOICE_ORDEM_VENDA ON ZELTA_VEN.INVOICE (ID_ORDEM_VENDA)
/
CREATE INDEX ZELTA_VEN.IX_CONTAINER_INVOICE ON ZELTA_VEN.CONTAINER (ID_INVOICE)
/
CREATE INDEX ZELTA_VEN.IX_CONTAINER_PRODUTO_CONTAINER ON ZELTA_VEN.CONTAINER_PRODUTO (ID_CONTAINER)
/
CREATE INDEX ZELTA_VEN.IX_ORDEM_VENDA_ITEM_ORDEM ON ZELTA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA)
/
CREATE INDEX ZELTA_VEN.IX_INTEGRACAO_DUZA_CHAVE ON ZELTA_VEN.INTEGRACAO_DUZA (CODIGO_EMPRESA, TABELA, CHAVE, DATA_TRANSACAO)
/
CREATE INDEX ZELTA_VEN.IX_ORDEM_VENDA_EMPRESA ON ZELTA_VEN.ORDEM_VENDA (CODIGO_EMPRESA, CATEGORIA, ID_ORDEM_VENDA)
/

-- The invoice tab's national value (outgoing notes of the containers' sales orders) and the labels of an
-- order.
CREATE INDEX ZELTA_MAT.IX_NOTA_SAIDA_PEDIDO ON ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_PEDIDO)
/
CREATE INDEX ZELTA_PCP.IX_LOTE_ENTRADA_ORDEM ON ZELTA_PCP.LOTE_ENTRADA (ID_ORDEM_VENDA)
/
-- The automatic invoice numbering asks, after each increment, whether the number formed already exists.
CREATE INDEX ZELTA_VEN.IX_INVOICE_NUMERO ON ZELTA_VEN.INVOICE (NUMERO_INVOICE)
/
