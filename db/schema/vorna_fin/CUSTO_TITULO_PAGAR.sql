-- Cost lines of a payable title: how its value is charged to commitments and
-- cost objects. ORIGEM 'N' lines come from the title's incoming invoice.
CREATE TABLE vorna_fin.custo_titulo_pagar (
  id_custo_titulo_pagar   numeric(12) PRIMARY KEY,
  sequencial_titulo_pagar numeric(12) NOT NULL,
  valor                   numeric(15,2) NOT NULL DEFAULT 0,
  codigo_empenho          numeric(10),
  codigo_objeto_custo     numeric(10),
  observacao              varchar(500),
  id_historico            numeric(10),
  origem                  varchar(1)
);
CREATE INDEX custo_titulo_pagar_titulo ON vorna_fin.custo_titulo_pagar (sequencial_titulo_pagar);
