-- A client type's commercial settings: its details, its own sales channel
-- and whether its default price tables apply to its clients (the client's
-- price-table list is then kept through the type).
ALTER TABLE vorna_fin.tipo_cliente ADD COLUMN IF NOT EXISTS detalhes varchar(200);
ALTER TABLE vorna_fin.tipo_cliente ADD COLUMN IF NOT EXISTS utiliza_tabela_preco_padrao numeric(1);
ALTER TABLE vorna_fin.tipo_cliente ADD COLUMN IF NOT EXISTS sequencial_tabela_preco numeric(10);
ALTER TABLE vorna_fin.tipo_cliente ADD COLUMN IF NOT EXISTS id_canal_vendas numeric(10);
-- The sales channel of a client type for one service type.
CREATE TABLE vorna_fin.tipo_cliente_canal (
  id_tipo_cliente_canal   numeric(10) PRIMARY KEY,
  sequencial_tipo_cliente numeric(10) NOT NULL,
  id_tipo_atendimento     numeric(10) NOT NULL,
  id_canal_vendas         numeric(10) NOT NULL,
  UNIQUE (sequencial_tipo_cliente, id_tipo_atendimento)
);
-- The price tables a client type hands to its clients besides its default one.
CREATE TABLE vorna_fin.tipo_cliente_tabela_preco (
  id_tipo_cliente_tabela_preco numeric(10) PRIMARY KEY,
  sequencial_tipo_cliente      numeric(10) NOT NULL,
  sequencial_tabela_preco      numeric(10) NOT NULL
);
